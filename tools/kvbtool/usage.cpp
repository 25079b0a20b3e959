/*
 * Builds the help and version texts of the tool as strings and leaves the printing to the caller.
 * One constant table holds an entry for each subcommand, and both help functions read it: the
 * general help strings together the usage lines of the whole table, while the help of one command
 * looks up its entry and adds the longer description. Both pass usage lines through the same
 * helper, which puts the "usage: " label on the first line and indents the others to match.
 * Nothing here changes after start-up, so the functions can be called in any order.
 */
#include "usage.h"

#include <array>

namespace {

// The views point into string literals, which last as long as the program, so an entry owns
// nothing and the table can be built at compile time.
struct CommandHelp {
    std::string_view name;
    // Each line must end in a line break, the last one too, because usageLines steps from break to
    // break. Continuation lines carry their own blanks, counted from the start of "kvbtool"; the
    // prefix shifts all lines equally, so they stay aligned.
    std::string_view usage; // the command's lines of the tool's usage
    // Appended as it stands, without a prefix, so it brings its own indentation and final line
    // break.
    std::string_view more;  // what it does, and its options
};

// Kept out of the table because commandUsage adds it after the description of "print" alone.
constexpr std::string_view kPaper = "  --paper letter|a4   the paper size (default letter)\n";

// The order here is the order in the general help. The size must follow the number of entries: one
// too many does not compile, but one too few leaves an entry with an empty name, which
// commandUsage would then find for an empty word.
constexpr std::array<CommandHelp, 10> kCommands = {{
    {"dump", "kvbtool dump [--team|--game] FILE\n",
     "Writes a team file (.tem) or a game file (.gam) as JSON on standard output.\n"
     "  --team, --game      read FILE as that kind, whatever its name ends in\n"},
    {"import", "kvbtool import TEXTFILE OUT\n",
     "Makes the team file OUT (.tem is added when it has no extension) from a typed\n"
     "roster: the team name, the coach and the manager on the first three lines, then\n"
     "one player a line, name,position,battingOrder,uniformNumber.\n"},
    {"newgame",
     "kvbtool newgame --visitor V.tem --home H.tem [--date M/D/Y] [--time H:M]\n"
     "                [--season N] [--field TEXT] [--umpire TEXT]...\n"
     "                [--dh-visitor NAME] [--dh-home NAME] OUT.gam\n",
     "Sets up the game file OUT.gam between the two teams, ready to score.\n"
     "  --date, --time      the game's date and start time (default today)\n"
     "  --season N          the season, a two-digit year (default the date's)\n"
     "  --field TEXT        the field's name\n"
     "  --umpire TEXT       an umpire; up to four\n"
     "  --dh-visitor NAME, --dh-home NAME\n"
     "                      the club's pitcher NAME, for whom a designated hitter bats\n"},
    {"score", "kvbtool score [--no-hit-to] GAME.gam SCRIPT\n",
     "Replays a scorer's session from the script SCRIPT on GAME.gam through the\n"
     "scoring engine; every message and question goes to standard output, one line\n"
     "each. When the script ends while scoring goes on, the game is saved.\n"
     "  --no-hit-to         as with the Hit To option off: no hit locations asked\n"},
    {"stats",
     "kvbtool stats --team NAME [--pitching] [--sort KEY] [--innings N] [--json]\n"
     "              GAME.gam...\n"
     "kvbtool stats --all [--pitching] [--sort KEY] [--innings N] [--json] GAME.gam...\n",
     "Writes the club NAME's season statistics over the games, as the Statistics\n"
     "window's Export writes them (comma-separated, CR LF lines).\n"
     "  --all               every club the games hold, each file read once: each\n"
     "                      club's name on a line, then its table; with --json\n"
     "                      {\"clubs\": [{\"team\", \"batting\", \"pitching\"}]}\n"
     "  --pitching          the pitching table instead of the batting table\n"
     "  --sort KEY          a Sort By choice (default \"Batting Avg\", or \"ERA\")\n"
     "  --innings N         innings a game for the ERA, 1 to 9 (default 9)\n"
     "  --json              both tables as JSON\n"},
    {"print",
     "kvbtool print game [--visitor|--home] [--paper letter|a4] GAME.gam OUT.pdf\n"
     "kvbtool print box [--paper letter|a4] GAME.gam OUT.pdf\n"
     "kvbtool print blank [--pages N] [--paper letter|a4] OUT.pdf\n"
     "kvbtool print stats --team NAME [--paper letter|a4] OUT.pdf GAME.gam...\n"
     "kvbtool print plot --batter NAME --pitcher NAME [--paper letter|a4] OUT.pdf\n"
     "                   GAME.gam...\n",
     "Prints the program's printouts into the PDF file OUT.pdf at 300 dpi: a game's\n"
     "score sheets, its box score, blank score sheets, a club's statistics, a\n"
     "scatter plot.\n"
     "  --visitor, --home   only that team's sheet of the game\n"
     "  --pages N           blank sheets, 1 to 10 (default 1)\n"},
    {"plot", "kvbtool plot --batter NAME --pitcher NAME [--json] GAME.gam...\n",
     "Writes the points of the Scatter Plots of the batter against the pitcher over\n"
     "the games, one \"hit X Y\" or \"out X Y\" line each in field-picture coordinates;\n"
     "NAME may be \"ALL BATTERS\" or \"ALL PITCHERS\", not both.\n"
     "  --json              the batters, the pitchers and the points as JSON\n"},
    {"retro",
     "kvbtool retro import EVENTFILE... OUTDIR [--game ID]...\n"
     "kvbtool retro export GAME.gam...\n",
     "import makes each game of the Retrosheet event files the game file OUTDIR/ID.gam,\n"
     "one summary line a file on standard error; export writes the games as one\n"
     "event file on standard output.\n"
     "  --game ID           import only the game ID; may be given more than once\n"},
    {"box", "kvbtool box [--json|--html] GAME.gam...\n",
     "Writes the box score of each game: the line score, both teams' batting and\n"
     "pitching lines and the notes, in the newspaper's fixed columns.\n"
     "  --json              a JSON array, one object a game\n"
     "  --html              one self-contained HTML page a game\n"},
    {"site", "kvbtool site OUTDIR GAME.gam...\n",
     "Writes the season of the games as a static web site into OUTDIR: index.html\n"
     "(standings, latest results, leaders), a page a game, a club and a player, and\n"
     "style.css. Pages already there with the same bytes are left alone.\n"},
}};

// With `first` true, "ab\ncd\n" becomes "usage: ab\n       cd\n". With it false, every line gets
// the blanks, as for a command further down a list.
std::string usageLines(std::string_view lines, bool first) {
    std::string out;
    std::size_t start = 0;
    while (start < lines.size()) {
        // One past the break, so the piece keeps its line break. In "ab\ncd\n" the ends are 3 and
        // 6, and 6 stops the loop. Without a final break, npos + 1 would wrap to 0 and the loop
        // would begin again without end.
        const std::size_t end = lines.find('\n', start) + 1;
        // Both prefixes are seven characters wide, which keeps the commands in one column.
        out += first ? "usage: " : "       ";
        out += lines.substr(start, end - start);
        first = false;
        start = end;
    }
    return out;
}

} // namespace

std::string toolUsage() {
    std::string out;
    for (const CommandHelp& command : kCommands) {
        // `out` is empty only before the first command, so the label appears once for the whole
        // list.
        out += usageLines(command.usage, out.empty());
    }
    out += "\nkvbtool COMMAND --help tells more of a command; kvbtool --version prints the\n"
           "version. Exit status: 0 on success, 1 after a one-line message on standard error.\n";
    return out;
}

// The name must match exactly, including case.
std::optional<std::string> commandUsage(std::string_view name) {
    for (const CommandHelp& command : kCommands) {
        if (command.name == name) {
            std::string out = usageLines(command.usage, true);
            out += '\n';
            out += command.more;
            // Tied to the entry's spelling in the table: if that name changes, this test must
            // change with it or the paper option drops out of the help.
            if (name == "print") {
                out += kPaper;
            }
            return out;
        }
    }
    return std::nullopt;
}

std::string toolVersion() {
    // The pieces are joined at compile time, so KVB_VERSION must expand to a quoted string
    // literal; a bare number would not compile.
    return "kvbtool " KVB_VERSION "\n";
}

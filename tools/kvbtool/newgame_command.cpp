/*
 * Creates a game file from two team files and the options of a command line. runNewGame parses the
 * options, sets the rules, loads both teams, prepares the header texts and checks each lineup, and
 * writes the file only at the end, so a refusal at any step comes before the output is touched.
 * The lineup check puts its questions to a ScorerPrompts object, and CommandLinePrompts answers
 * them from the options. The helpers hand their message back through `error`, and runNewGame
 * prints it.
 */
#include "commands.h"
#include "data/cp1252.h"
#include "data/file_names.h"
#include "data/game_file.h"
#include "data/number_scan.h"
#include "teams/game_setup.h"
#include "teams/lineup_check.h"

#include <ctime>
#include <map>
#include <optional>

namespace {

constexpr const char* kNewGameUsage =
    "usage: kvbtool newgame --visitor V.tem --home H.tem [--date M/D/Y] [--time H:M] "
    "[--season N] [--field TEXT] [--umpire TEXT]... [--dh-visitor NAME] [--dh-home NAME] "
    "[--innings N] [--placed-runners 2|1,2 [--placed-from INNING]] OUT.gam";

// Answers the start-of-game checks from the command line: a designated hitter
// when the team's pitcher was named, and that pitcher from Select Pitcher.
class CommandLinePrompts : public ScorerPrompts {
public:
    // Without a value the answer is that no designated hitter is used. runNewGame sets it anew
    // before each team's check.
    std::optional<std::string> designatedHitterPitcher; // for the team being checked
    // Kept and not printed: it becomes the command's one error line if the check fails.
    std::string lastMessage;
    // Tells runNewGame to name the missing pitcher in its error and not repeat the last message.
    bool pitcherNotFound = false;

    void showMessage(const std::string&, const std::string& text, MessageIcon) override {
        lastMessage = text;
    }
    // Every question gets the same answer, whatever its text: yes exactly when a pitcher was named
    // for this team.
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override {
        return designatedHitterPitcher.has_value();
    }
    // Reads designatedHitterPitcher without testing it, so it may be called only while a name is
    // set, the case in which askYesNo answers yes.
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The name is what follows the first ", ", compared whole: a row "12, Smith" matches
            // "Smith" but not "Smi". Of two equal names the first row is taken.
            const auto comma = rows[row].find(", ");
            if (comma != std::string::npos &&
                rows[row].substr(comma + 2) == *designatedHitterPitcher) {
                return static_cast<int>(row);
            }
        }
        pitcherNotFound = true;
        return std::nullopt;
    }
};

// The words as typed. An optional without a value means the option was not given, which lets later
// steps keep their defaults; numbers and characters are checked there too.
struct NewGameOptions {
    std::string visitorFile;
    std::string homeFile;
    std::optional<std::string> date, time, season, field;
    std::vector<std::string> umpires;
    std::optional<std::string> visitorPitcher, homePitcher;
    std::optional<std::string> innings, placedRunners, placedFrom;
    std::string out;
};

// Empty with `error` set when the arguments are not a newgame command line.
std::optional<NewGameOptions> parseOptions(const std::vector<std::string>& args,
                                           std::string& error) {
    NewGameOptions options;
    // Options that take one value and may be left out, each with the field it fills. The pointers
    // lead into `options`, so the map is of use only while that object stays in place. A repeated
    // option overwrites the earlier value.
    std::map<std::string, std::optional<std::string>*> single = {
        {"--date", &options.date},
        {"--time", &options.time},
        {"--season", &options.season},
        {"--field", &options.field},
        {"--dh-visitor", &options.visitorPitcher},
        {"--dh-home", &options.homePitcher},
        {"--innings", &options.innings},
        {"--placed-runners", &options.placedRunners},
        {"--placed-from", &options.placedFrom}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (!options.out.empty()) {
                error = "newgame: more than one output file given";
                return std::nullopt;
            }
            options.out = arg;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "newgame: " + arg + " needs a value";
            return std::nullopt;
        }
        // The next word is the value even if it begins with "--"; moving `i` on keeps it from
        // being read as an option or as the output file.
        const std::string& value = args[++i];
        if (arg == "--visitor") {
            options.visitorFile = value;
        } else if (arg == "--home") {
            options.homeFile = value;
        } else if (arg == "--umpire") {
            options.umpires.push_back(value);
        } else if (const auto found = single.find(arg); found != single.end()) {
            *found->second = value;
        } else {
            error = "newgame: unknown option " + arg;
            return std::nullopt;
        }
    }
    if (options.visitorFile.empty() || options.homeFile.empty() || options.out.empty()) {
        error = kNewGameUsage;
        return std::nullopt;
    }
    // runNewGame indexes the header's umpire texts by position and relies on this limit.
    if (options.umpires.size() > 4) {
        error = "newgame: a game has at most four umpires";
        return std::nullopt;
    }
    return options;
}

// A whole number of innings from 1 to 40, the innings a game file holds.
std::optional<int16_t> inningsNumber(const std::string& text) {
    std::size_t pos = 0;
    const auto value = scanNumber(text, pos);
    // Text left over after the number is refused, and the range is tested before the cast, so the
    // value always fits in 16 bits.
    if (!value || pos != text.size() || *value < 1 || *value > kInningCount) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*value);
}

// The game's length and extra-inning rule from --innings, --placed-runners
// and --placed-from.
bool takeRules(const NewGameOptions& options, GameRules& rules, std::string& error) {
    if (options.innings) {
        const auto innings = inningsNumber(*options.innings);
        if (!innings) {
            error = "newgame: --innings " + *options.innings + ": a game lasts 1 to 40 innings";
            return false;
        }
        rules.regulationInnings = *innings;
    }
    if (options.placedRunners) {
        const auto placed = placedRunnersNamed(*options.placedRunners);
        if (!placed) {
            error = "newgame: --placed-runners " + *options.placedRunners +
                    ": the runner goes on second (2) or runners on first and second (1,2)";
            return false;
        }
        rules.placed = *placed;
    }
    if (options.placedFrom) {
        // Tests the rule that the block above may just have set, so the order of the two blocks
        // matters, though the order on the command line does not.
        if (rules.placed == PlacedRunners::None) {
            error = "newgame: --placed-from needs --placed-runners";
            return false;
        }
        const auto from = inningsNumber(*options.placedFrom);
        // inningsNumber lets 1 through, as a game may last one inning, but runners are placed from
        // the second at the earliest: "--placed-from 1" is refused here.
        if (!from || *from < 2) {
            error = "newgame: --placed-from " + *options.placedFrom +
                    ": runners are placed from an inning 2 to 40";
            return false;
        }
        rules.placedFrom = *from;
    }
    return true;
}

// Header texts are stored in Windows-1252; a character without a byte there
// is refused as the dialog refuses it.
bool storedText(const std::string& what, const std::string& utf8, std::string& stored,
                std::string& error) {
    // On failure `stored` keeps its old text and only `error` is set.
    const auto bytes = cp1252FromUtf8(utf8);
    if (!bytes) {
        error = "newgame: the " + what + " holds a character that a game file cannot store";
        return false;
    }
    stored = *bytes;
    return true;
}

} // namespace

int runNewGame(const std::vector<std::string>& args) {
    std::string error;
    const auto options = parseOptions(args, error);
    if (!options) {
        return fail(error);
    }

    GameDocument game;
    if (!takeRules(*options, game.rules, error)) {
        return fail(error);
    }
    // The visitor is loaded first, so when both team files are bad the visitor's reason is the one
    // reported.
    for (const auto& [side, path] : {std::pair{Side::Visitor, options->visitorFile},
                                     std::pair{Side::Home, options->homeFile}}) {
        const auto loaded = loadTeamIntoGame(game, side, path);
        if (!loaded) {
            return fail(loaded.reason());
        }
    }

    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 3 stand for April 2024.
    dateToday(game.info, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    // Taken after dateToday, so the texts start from today's date and an option that was not given
    // leaves them as they are.
    GameHeaderTexts texts = headerTexts(game.info);
    texts.date = options->date.value_or(texts.date);
    texts.time = options->time.value_or(texts.time);
    texts.season = options->season.value_or(texts.season);
    if (options->field && !storedText("field", *options->field, texts.field, error)) {
        return fail(error);
    }
    for (std::size_t i = 0; i < options->umpires.size(); ++i) {
        if (!storedText("umpire", options->umpires[i], texts.umpires[i], error)) {
            return fail(error);
        }
    }

    CommandLinePrompts prompts;
    // Ties each team to its option and pitcher, so that both sides go through the same check and
    // an error can name the option at fault.
    const struct {
        Team* team;
        const char* option;
        std::optional<std::string> pitcher;
    } checks[] = {{&game.visitor, "--dh-visitor", options->visitorPitcher},
                  {&game.home, "--dh-home", options->homePitcher}};
    for (const auto& [team, option, pitcher] : checks) {
        prompts.designatedHitterPitcher = pitcher;
        const std::string teamName = utf8FromCp1252(textOf(team->header.name));
        // A missing pitcher is reported by name; any other refusal repeats the last message the
        // check showed.
        if (!CheckLineup(*team, prompts)) {
            if (prompts.pitcherNotFound) {
                return fail("newgame: no pitcher named " + *pitcher + " on the roster of " +
                            teamName);
            }
            return fail(prompts.lastMessage);
        }
        // A pitcher in the batting order bats for himself: the option asked
        // for something the game will not have.
        if (pitcher && team->usesDesignatedHitter == 0) {
            return fail("newgame: " + std::string(option) + " " + *pitcher + ": the pitcher of " +
                        teamName + ", " + utf8FromCp1252(textOf(team->pitcher.name)) +
                        ", bats in the lineup, so no designated hitter bats for him");
        }
    }
    // Until here the options were held only in `texts`; this puts them into the game and must come
    // before the file is written.
    storeGameInfo(game, texts);

    ProgramValues values;
    values.gameActive = 1;
    const auto written = writeGameFile(game, withDefaultExtension(options->out, ".gam"), values);
    if (!written) {
        return fail(written.reason());
    }
    return 0;
}

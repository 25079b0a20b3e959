// kvbtool print: the program's printouts to PDF, drawn by the same printout
// classes as the program's Print buttons, on the offscreen platform.

#include "app/qt/program.h"
#include "box/qt/box_score_printout.h"
#include "club_games.h"
#include "commands.h"
#include "data/cp1252.h"
#include "data/file_names.h"
#include "data/game_file.h"
#include "plot_args.h"
#include "plots/qt/plot_printout.h"
#include "printing/qt/blank_sheets_printout.h"
#include "printing/qt/game_printout.h"
#include "printing/qt/page_loop.h"
#include "stats/accumulate.h"
#include "stats/qt/stats_printout.h"
#include "stats/stats_sort.h"

#include <cstdio>
#include <map>
#include <memory>

#include <QGuiApplication>

namespace {

// The command line sorted by form, not yet by meaning. The order of `files` matters: the output
// comes last for game and box, first for stats and plot, whose list of games is open-ended.
struct PrintArgs {
    std::string kind;
    std::map<std::string, std::string> options; // --paper, --pages, --team, ...
    std::vector<std::string> flags;             // --visitor, --home
    std::vector<std::string> files;
};

// An option missing here is never given its value. A new one must be added here and to the list
// that runPrint passes to allowOptions for its kind.
bool takesValue(const std::string& option) {
    return option == "--paper" || option == "--pages" || option == "--team" ||
           option == "--batter" || option == "--pitcher";
}

// Returns the problem, or an empty string on success. It accepts any known option for any kind;
// allowOptions later refuses those that do not belong.
std::string parse(const std::vector<std::string>& args, PrintArgs& out) {
    if (args.empty()) {
        return "no printout given (game, box, blank, stats or plot)";
    }
    out.kind = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (takesValue(arg)) {
            if (i + 1 >= args.size()) {
                return arg + " needs a value";
            }
            // The next word is taken as it stands, even if it begins with "--". A repeated option
            // keeps its last value.
            out.options[arg] = args[++i];
        } else if (arg == "--visitor" || arg == "--home") {
            out.flags.push_back(arg);
        } else if (arg.starts_with("--")) {
            return "unexpected option '" + arg + "'";
        } else {
            out.files.push_back(arg);
        }
    }
    return {};
}

// The offscreen platform, whatever the environment says: kvbtool never opens
// a window.
class OffscreenApplication {
public:
    OffscreenApplication() {
        // Must be set before the QGuiApplication is made, because its constructor picks the
        // platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's own notes (a missing runtime folder and the like) are not
        // kvbtool's to print: standard error holds one line, and only on
        // failure.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
            }
        });
        // Qt keeps a reference to the argument count and the pointer to the arguments, so both are
        // members that live as long as the application.
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        installFontSubstitutions();
    }

private:
    int m_argc = 1;
    // Seven letters and the terminator fill the array exactly. It is an array because argv needs
    // writable characters.
    char m_name[8] = "kvbtool";
    char* m_argv[2] = {m_name, nullptr};
    // Declared last, so it is destroyed before the arguments it refers to. The pointer lets the
    // constructor's body set the platform first.
    std::unique_ptr<QGuiApplication> m_app;
};

// --paper suits every kind and needs no listing. With "--pages 2" for stats the result is
// "unexpected option '--pages' for stats". The map is sorted, so of several wrong options the
// first by name is reported, not the first typed.
std::string allowOptions(const PrintArgs& args, std::initializer_list<const char*> allowed) {
    for (const auto& entry : args.options) {
        const std::string& option = entry.first;
        if (option != "--paper" && std::find_if(allowed.begin(), allowed.end(), [&](const char* a) {
                                       return option == a;
                                   }) == allowed.end()) {
            return "unexpected option '" + option + "' for " + args.kind;
        }
    }
    if (!args.flags.empty() && args.kind != "game") {
        return "unexpected option '" + args.flags.front() + "' for " + args.kind;
    }
    return {};
}

std::string makeGamePrintout(const PrintArgs& args, std::unique_ptr<Printout>& printout,
                             std::string& out) {
    // A single side may be chosen; giving both flags, or one of them twice, brings the usage line.
    if (args.files.size() != 2 || args.flags.size() > 1) {
        return "usage: kvbtool print game [--visitor|--home] GAME.gam OUT.pdf";
    }
    GameDocument game;
    ProgramValues untouched;
    const FileResult read = readGameFile(game, args.files[0], false, untouched);
    if (!read) {
        return read.reason();
    }
    PrintGameOptions options;
    // With no flag the defaults of PrintGameOptions stand. --home makes printVisitor false and so
    // printHome true.
    if (!args.flags.empty()) {
        options.printVisitor = args.flags.front() == "--visitor";
        options.printHome = !options.printVisitor;
    }
    // The game is moved into the printout and must not be used after this line.
    printout = std::make_unique<GamePrintout>(std::move(game), options,
                                              QString::fromStdString(args.files[0]));
    out = args.files[1];
    return {};
}

std::string makeBoxPrintout(const PrintArgs& args, std::unique_ptr<Printout>& printout,
                            std::string& out) {
    if (args.files.size() != 2) {
        return "usage: kvbtool print box GAME.gam OUT.pdf";
    }
    GameDocument game;
    ProgramValues untouched;
    const FileResult read = readGameFile(game, args.files[0], false, untouched);
    if (!read) {
        return read.reason();
    }
    printout = std::make_unique<BoxScorePrintout>(boxScoreOf(game, args.files[0]));
    out = args.files[1];
    return {};
}

std::string makeBlankPrintout(const PrintArgs& args, std::unique_ptr<Printout>& printout,
                              std::string& out) {
    if (args.files.size() != 1) {
        return "usage: kvbtool print blank [--pages N] OUT.pdf";
    }
    int pages = 1;
    if (const auto found = args.options.find("--pages"); found != args.options.end()) {
        const std::string& text = found->second;
        // At most two digits reach stoi, so it can neither throw nor overflow. Anything else, such
        // as "abc" or "+5", becomes 0 and is refused by the range test together with a typed 0.
        const bool digits =
            !text.empty() && text.size() <= 2 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        pages = digits ? std::stoi(text) : 0;
        if (pages < 1 || pages > BlankSheetsPrintout::kMaxPages) {
            return "--pages takes 1 to 10, not '" + text + "'";
        }
    }
    printout = std::make_unique<BlankSheetsPrintout>(pages);
    out = args.files[0];
    return {};
}

std::string makePlotPrintout(const PrintArgs& args, PlotContext& context,
                             std::unique_ptr<Printout>& printout, std::string& out) {
    if (args.files.size() < 2) {
        return "usage: kvbtool print plot --batter NAME --pitcher NAME OUT.pdf GAME.gam...";
    }
    PlotRequest request;
    // A missing option gives an empty name, which buildPlot refuses with its own message, so it
    // needs no test here.
    const auto option = [&args](const char* name) {
        const auto found = args.options.find(name);
        return found == args.options.end() ? std::string() : found->second;
    };
    request.batter = option("--batter");
    request.pitcher = option("--pitcher");
    // The first file is the PDF to write; the games are all those after it.
    request.games.assign(args.files.begin() + 1, args.files.end());
    if (const std::string problem = buildPlot(request, context); !problem.empty()) {
        return problem;
    }
    // The context belongs to runPrint, so it is still there when the pages are drawn after this
    // function has returned.
    printout = std::make_unique<PlotPrintout>(context);
    out = args.files[0];
    return {};
}

// The club's season over the games, both tables in their usual order (best
// batting average first, lowest ERA first), as the Statistics window opens.
std::string makeStatsPrintout(const PrintArgs& args, StatsContext& context,
                              std::unique_ptr<Printout>& printout, std::string& out) {
    const auto team = args.options.find("--team");
    if (team == args.options.end() || args.files.size() < 2) {
        return "usage: kvbtool print stats --team NAME OUT.pdf GAME.gam...";
    }
    const auto name = cp1252FromUtf8(team->second);
    if (!name) {
        return "the team name '" + team->second + "' cannot be a stored name";
    }
    // The club is set and the games are added before the season is added up; clubGamesRefusal
    // reads the counts and so comes after that.
    setText(context.teamName, *name);
    for (const std::string& game :
         eachFileOnce(std::vector<std::string>(args.files.begin() + 1, args.files.end()))) {
        AddGameFile(context, game);
    }
    AccumulateStatistics(context);
    // As kvbtool stats: the games that can be read are printed, the others
    // named.
    if (const std::string refusal = clubGamesRefusal(context, "print", team->second);
        !refusal.empty()) {
        return refusal;
    }
    // The flag goes to 0 for the pitching sort and to 1 for the batting sort. Batting comes
    // second, so the context is left showing batting.
    context.showBatting = 0;
    SortStatistics(context, kDefaultPitchingSort);
    context.showBatting = 1;
    SortStatistics(context, kDefaultBattingSort);
    printout = std::make_unique<StatsPrintout>(context);
    out = args.files[0];
    return {};
}

} // namespace

int runPrint(const std::vector<std::string>& arguments) {
    PrintArgs args;
    if (const std::string problem = parse(arguments, args); !problem.empty()) {
        return fail("print: " + problem);
    }
    QPageSize::PageSizeId paper = QPageSize::Letter;
    if (const auto found = args.options.find("--paper"); found != args.options.end()) {
        // The match is exact: "A4" in capitals is refused.
        if (found->second == "a4") {
            paper = QPageSize::A4;
        } else if (found->second != "letter") {
            return fail("print: --paper takes letter or a4, not '" + found->second + "'");
        }
    }

    // Made before the printouts, which need a running Qt application for fonts and painting, and
    // declared before them so that it is destroyed after them.
    OffscreenApplication application;
    std::unique_ptr<Printout> printout;
    PlotContext plot;
    StatsContext stats;
    std::string out;
    std::string problem;
    // Each branch checks the options before it makes the printout, so a misplaced option is
    // reported before any game is read.
    if (args.kind == "game") {
        problem = allowOptions(args, {});
        if (problem.empty()) {
            problem = makeGamePrintout(args, printout, out);
        }
    } else if (args.kind == "box") {
        problem = allowOptions(args, {});
        if (problem.empty()) {
            problem = makeBoxPrintout(args, printout, out);
        }
    } else if (args.kind == "blank") {
        problem = allowOptions(args, {"--pages"});
        if (problem.empty()) {
            problem = makeBlankPrintout(args, printout, out);
        }
    } else if (args.kind == "stats") {
        problem = allowOptions(args, {"--team"});
        if (problem.empty()) {
            problem = makeStatsPrintout(args, stats, printout, out);
        }
    } else if (args.kind == "plot") {
        problem = allowOptions(args, {"--batter", "--pitcher"});
        if (problem.empty()) {
            problem = makePlotPrintout(args, plot, printout, out);
        }
    } else {
        problem = "unknown printout '" + args.kind + "' (game, box, blank, stats or plot)";
    }
    if (!problem.empty()) {
        return fail("print: " + problem);
    }
    // A maker that reports no problem has set the printout, so the pointer is not null here. An
    // empty result from printToPdf means success.
    const QString written = printToPdf(*printout, QString::fromStdString(out), paper);
    if (!written.isEmpty()) {
        return fail("print: " + written.toStdString());
    }
    return 0;
}

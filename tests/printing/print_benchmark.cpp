// Prints the scoresheet of a 20-inning game for both teams to PDF and says
// how long each page took. Run by hand:
//     cmake --build build --target print_benchmark && build/bin/print_benchmark [runs]

#include "printing/qt/game_printout.h"
#include "printing/qt/page_loop.h"
#include "support/sample_records.h"

#include <cstdio>
#include <cstdlib>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrinter>

namespace {

// Every half-inning: a double, a strikeout looking, a home run, a walk
// caught stealing, a 6-4-3 double play and, every third inning, the order
// coming round; locations and counts on every cell, two substitutes a slot.
GameDocument twentyInnings() {
    GameDocument game = gameReadyToStart();
    for (const Side side : {Side::Visitor, Side::Home}) {
        int slot = 0;
        for (int inning = 0; inning < 20; ++inning) {
            HalfInningEntry& half = game.innings[static_cast<std::size_t>(inning)].half(side);
            // Read before the batters are added, so it is the index of this half's first at-bat;
            // lastAtBat is set after them for the same reason.
            half.firstAtBat = static_cast<int16_t>(game.atBats(side).size());
            // Eleven up brings two men to bat twice, so innings 2, 5, 8 and so on need a second
            // cell. A side gets 14 * 5 + 6 * 11 = 136 at-bats.
            const int upThisInning = inning % 3 == 2 ? 11 : 5;
            for (int k = 0; k < upThisInning; ++k) {
                AtBat a = atBatIn(inning, game.team(side).players[static_cast<std::size_t>(slot)]);
                // The count depends on k alone, not on the result below: k = 7 gives 1 strike and
                // 3 balls.
                a.strikes = static_cast<int16_t>(k % 3);
                a.balls = static_cast<int16_t>(k % 4);
                a.hitX = static_cast<int16_t>(40 + 13 * k);
                a.hitY = static_cast<int16_t>(50 + 7 * k);
                switch (k % 5) {
                case 0:
                    a.onBase = 1;
                    a.reachCode = ReachCode::Double;
                    // One base beyond the double, reached by the stolen base.
                    a.base = 3;
                    a.advanceCodes[1] = AdvanceCode::StolenBase;
                    break;
                case 1:
                    a.isOut = 1;
                    a.outCode = OutCode::StrikeOutLooking;
                    a.outNumber = 1;
                    break;
                case 2:
                    a.onBase = 1;
                    a.reachCode = ReachCode::HomeRun;
                    a.base = 4;
                    a.rbi = 2;
                    a.scored = 1;
                    a.earned = 1;
                    break;
                case 3:
                    a.onBase = 1;
                    a.reachCode = ReachCode::BaseOnBalls;
                    a.base = 1;
                    // On base and out at once: the cell carries both how he reached and how he was
                    // put out.
                    a.isOut = 1;
                    a.outCode = OutCode::CaughtStealing;
                    a.outNumber = 2;
                    break;
                default:
                    a.isOut = 1;
                    a.outCode = OutCode::GroundedIntoDoublePlay;
                    a.outNumber = 3;
                    a.fielderCount = 3;
                    a.fielders[0].position = PositionCode::ShortStop;
                    a.fielders[1].position = PositionCode::Second;
                    a.fielders[2].position = PositionCode::First;
                    break;
                }
                game.atBats(side).push_back(a);
                slot = (slot + 1) % 9;
            }
            half.lastAtBat = static_cast<int16_t>(game.atBats(side).size() - 1);
            half.closed = 1;
        }
        for (int16_t s = 1; s <= 9; ++s) {
            for (int i = 0; i < 2; ++i) {
                // The slot goes into the name, so the eighteen substitutes of a side run from 10
                // to 91 without a repeat, although the shirt numbers 50 and 51 recur in each slot.
                Player sub = makePlayer("Substitute " + std::to_string(s * 10 + i), 50 + i,
                                        PositionCode::PinchHitter, s);
                // The first man enters in inning 3 and the second in 8, counted from 0 like the
                // innings above.
                sub.entryInning = static_cast<int16_t>(3 + 5 * i);
                sub.entryTop = static_cast<int16_t>(i);
                game.history(side).push_back(sub);
            }
        }
    }
    return game;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and the max raises that and negative values to one
    // run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const GameDocument game = twentyInnings();
    const QString pdf = QStringLiteral("/tmp/kvb-print-benchmark.pdf");
    double best = 1e9;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        // Built afresh for each run but before the clock starts, so the time covers printToPdf
        // alone.
        GamePrintout printout(game, {true, true}, QStringLiteral("twenty.gam"));
        QElapsedTimer clock;
        clock.start();
        const QString problem = printToPdf(printout, pdf);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // An empty string means success; otherwise the text is the reason, and the program ends
        // with status 1 without a summary.
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        pages = printout.pageCount();
        // Holds the fastest whole run, not a time per page. The division comes after the loop and
        // uses the last run's page count, which fits because each run prints the same game.
        best = std::min(best, ms);
        std::printf("run %d: %d pages in %.1f ms, %.1f ms a page\n", run + 1, pages, ms,
                    ms / pages);
    }
    std::printf("best: %.1f ms a page (%d pages), written to %s\n", best / pages, pages,
                qPrintable(pdf));
    return 0;
}

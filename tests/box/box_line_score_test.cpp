/*
 * Checks how a box score shows a home half that was not batted. Each row of a table becomes a
 * small game built by gameOf; boxScoreOf turns it into a BoxScore, and the same expectation is
 * then put to the innings list, the plain text and the HTML page, so the three cannot drift apart.
 */
#include "box/box_html.h"
#include "box/box_score.h"
#include "box/box_text.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// One at-bat a half: the visitors bat `visitorHalves` innings, the home
// team `homeHalves`, and whoever leads scores his one run in the first.
GameDocument gameOf(int visitorHalves, int homeHalves, Side leads) {
    // The lead is always 1-0: every at-bat is a fly out except the leader's first, so only the
    // number of halves and the side ahead vary.
    GameDocument game = gameReadyToStart();
    for (const auto& [side, halves] :
         {std::pair{Side::Visitor, visitorHalves}, std::pair{Side::Home, homeHalves}}) {
        for (int inning = 0; inning < halves; ++inning) {
            AtBat atBat = atBatIn(inning, game.team(side).players[0]);
            atBat.isOut = 1;
            atBat.outCode = OutCode::FlyOut;
            if (inning == 0 && side == leads) {
                // Starts from a new record, so that the out set just above does not linger in the
                // home run.
                atBat = atBatIn(inning, game.team(side).players[0]);
                atBat.onBase = 1;
                atBat.reachCode = ReachCode::HomeRun;
                atBat.base = 4;
                atBat.scored = 1;
            }
            game.atBats(side).push_back(atBat);
        }
    }
    return game;
}

struct LineCase {
    const char* what;
    int visitorHalves;
    int homeHalves;
    Side leads;
    bool gameOver; // the pitchers of record recorded
    // Counts the x as an inning: 9 visitor halves and 8 home halves give 9 when the last is an x,
    // but 2 and 1 give 1 while the bottom of the 2nd is still to come.
    std::size_t homeInnings;
    bool lastIsX;
};

TEST(BoxLineScore, TheHomeHalfNotBattedIsAnXOnlyInAGameThatEndedWithoutIt) {
    const LineCase cases[] = {
        {"visitors ahead, the bottom of the 2nd to come", 2, 1, Side::Visitor, false, 1, false},
        {"home ahead in the 2nd: still to come", 2, 1, Side::Home, false, 1, false},
        {"home ahead after the top of the 9th", 9, 8, Side::Home, false, 9, true},
        {"home ahead after the top of the 11th", 11, 10, Side::Home, false, 11, true},
        {"a game called in the 5th, home ahead, decided", 5, 4, Side::Home, true, 5, true},
        {"a game called in the 7th, visitors ahead, decided", 7, 6, Side::Visitor, true, 7, true},
        {"the bottom of the 9th batted", 9, 9, Side::Visitor, true, 9, false},
    };
    for (const LineCase& c : cases) {
        GameDocument game = gameOf(c.visitorHalves, c.homeHalves, c.leads);
        if (c.gameOver) {
            // Any player of the leading side will do; a winning pitcher being set is what tells a
            // decided game from one still going on.
            game.winningPitcher = game.team(c.leads).players[0];
        }
        const BoxScore box = boxScoreOf(game, "game.gam");
        ASSERT_EQ(box.visitor.innings.size(), static_cast<std::size_t>(c.visitorHalves)) << c.what;
        ASSERT_EQ(box.home.innings.size(), c.homeInnings) << c.what;
        // An x is held as an inning without a value, not as a zero.
        EXPECT_EQ(!box.home.innings.back().has_value(), c.lastIsX) << c.what;

        // The text's home line ends its innings with the x, or with the last
        // half batted and a blank where the next is to come.
        const std::string text = boxScoreText(box);
        // The newline in front ties the match to the start of a line, so the team's name further
        // along some other line is not taken for it.
        const std::size_t homeLine = text.find("\nHarbor Cats ");
        ASSERT_NE(homeLine, std::string::npos) << c.what;
        const std::string line =
            text.substr(homeLine + 1, text.find('\n', homeLine + 1) - homeLine - 1);
        EXPECT_EQ(line.find(" x ") != std::string::npos, c.lastIsX) << c.what << "\n" << line;
        EXPECT_EQ(boxScorePage(box).find("<td>x</td>") != std::string::npos, c.lastIsX) << c.what;
    }
}

} // namespace

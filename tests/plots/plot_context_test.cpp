/*
 * Checks how scatter plots turn at-bats into hit and out points, and those into counted spots and
 * markers. plotGame supplies one game with a sample of each case, and contextOf puts it into a
 * PlotContext. chooseBatter and choosePitcher then narrow and rebuild the points, which stay empty
 * until both names are chosen. The later tests cover the name lists, reading games from files, and
 * the marker positions on screen and on paper.
 */
#include "data/game_file.h"
#include "plots/plot_context.h"
#include "plots/plot_layout.h"
#include "plots/plot_spots.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// The at-bat comes back neither on base nor out; the caller adds the outcome. A plotted point is
// the location less (8, 20), so a hit at (120, 60) is expected at (112, 40). kNoHitX and kNoHitY
// mark a ball without a location.
AtBat battedBall(const Player& batter, const Player& pitcher, int hitX, int hitY) {
    AtBat atBat = atBatIn(0, batter);
    atBat.pitcher = pitcher;
    atBat.hitX = static_cast<int16_t>(hitX);
    atBat.hitY = static_cast<int16_t>(hitY);
    return atBat;
}

// One game of the cases the plots tell apart, all against the home pitcher.
GameDocument plotGame() {
    GameDocument game = gameReadyToStart();
    // The tests know this player as "Har Batter 1", and batters[i] as "Riv Batter " followed by i
    // + 1: the fly out of batters[3] belongs to "Riv Batter 4".
    const Player pitcher = game.home.players[0];
    const auto& batters = game.visitor.players;
    AtBat single = battedBall(batters[1], pitcher, 120, 60);
    single.onBase = 1;
    single.reachCode = ReachCode::Single;
    single.base = 1;
    AtBat error = battedBall(batters[2], pitcher, 70, 100);
    error.onBase = 1;
    error.reachCode = ReachCode::Error;
    error.base = 1;
    AtBat flyOut = battedBall(batters[3], pitcher, 40, 30);
    flyOut.isOut = 1;
    flyOut.outCode = OutCode::FlyOut;
    AtBat strikeOut = battedBall(batters[4], pitcher, kNoHitX, kNoHitY);
    strikeOut.isOut = 1;
    strikeOut.outCode = OutCode::StrikeOutSwinging;
    strikeOut.fielderCount = 1;
    strikeOut.fielders[0].position = PositionCode::Catcher;
    AtBat unlocatedSingle = battedBall(batters[5], pitcher, kNoHitX, kNoHitY);
    unlocatedSingle.onBase = 1;
    unlocatedSingle.reachCode = ReachCode::Single;
    unlocatedSingle.base = 1;
    AtBat unlocatedGroundOut = battedBall(batters[6], pitcher, kNoHitX, kNoHitY);
    unlocatedGroundOut.isOut = 1;
    unlocatedGroundOut.outCode = OutCode::GroundOut;
    // Two fielders share the out but only the first is given a position; that one decides the
    // spot, here the shortstop's (66, 72).
    unlocatedGroundOut.fielderCount = 2;
    unlocatedGroundOut.fielders[0].position = PositionCode::ShortStop;
    AtBat walk = battedBall(batters[7], pitcher, 100, 50); // a stray location on a walk
    walk.onBase = 1;
    walk.reachCode = ReachCode::BaseOnBalls;
    walk.base = 1;
    // There is no reach code here, only a runner on base who is then put out, so the out code is
    // what keeps this at-bat off the plot.
    AtBat runnerOut = battedBall(batters[8], pitcher, kNoHitX, kNoHitY);
    runnerOut.onBase = 1;
    runnerOut.base = 2;
    runnerOut.isOut = 1;
    runnerOut.outCode = OutCode::CaughtStealing;
    runnerOut.fielders[0].position = PositionCode::Catcher;
    // The expected point lists follow this order: the single before the error, then the fly out,
    // the strikeout and the ground out.
    game.visitorAtBats = {single, error,    flyOut, strikeOut, unlocatedSingle, unlocatedGroundOut,
                          walk,   runnerOut};
    AtBat homeDouble = battedBall(game.home.players[0], game.visitor.players[0], 60, 40);
    homeDouble.onBase = 1;
    homeDouble.reachCode = ReachCode::Double;
    homeDouble.base = 2;
    game.homeAtBats = {homeDouble};
    return game;
}

PlotContext contextOf(const GameDocument& game) {
    PlotContext context;
    context.games = {game};
    return context;
}

TEST(RebuildPlot, EveryCaseLandsOnItsPlot) {
    PlotContext context = contextOf(plotGame());
    ASSERT_TRUE(chooseBatter(context, kAllBatters));
    ASSERT_TRUE(choosePitcher(context, "Har Batter 1"));
    // The error with a location is among the hits; the single without a
    // location and the walk are not plotted.
    EXPECT_EQ(context.hitPoints, (std::vector<PlotPoint>{{112, 40}, {62, 80}}));
    // The fly out at its place, the strikeout by the catcher at home plate,
    // the ground out without a location at the shortstop's spot; the runner
    // caught stealing is not a batted ball.
    EXPECT_EQ(context.outPoints, (std::vector<PlotPoint>{{32, 10}, {83, 117}, {66, 72}}));
}

TEST(RebuildPlot, NamesNarrowThePlot) {
    PlotContext context = contextOf(plotGame());
    // A batter alone plots nothing until a pitcher is chosen.
    ASSERT_TRUE(chooseBatter(context, "Riv Batter 4"));
    EXPECT_TRUE(context.hitPoints.empty());
    EXPECT_TRUE(context.outPoints.empty());
    ASSERT_TRUE(choosePitcher(context, kAllPitchers));
    EXPECT_EQ(context.outPoints, (std::vector<PlotPoint>{{32, 10}}));
    // The home batter faced the visitors' pitcher: home at-bats come first.
    ASSERT_TRUE(chooseBatter(context, "Har Batter 1"));
    EXPECT_EQ(context.hitPoints, (std::vector<PlotPoint>{{52, 20}}));
    ASSERT_TRUE(choosePitcher(context, "Har Batter 1"));
    // The double was hit off the visitors' pitcher, so naming the home pitcher filters it away.
    EXPECT_TRUE(context.hitPoints.empty());
}

// Whichever list is set second is refused, and a refused choice leaves the earlier name and points
// standing: after the last call the single and the error off "Har Batter 1" are still plotted.
TEST(RebuildPlot, AllBattersAgainstAllPitchersIsRefused) {
    PlotContext context = contextOf(plotGame());
    ASSERT_TRUE(choosePitcher(context, kAllPitchers));
    EXPECT_FALSE(chooseBatter(context, kAllBatters));
    EXPECT_EQ(context.batterName, "");
    ASSERT_TRUE(chooseBatter(context, "Riv Batter 2"));
    ASSERT_TRUE(choosePitcher(context, "Har Batter 1"));
    ASSERT_TRUE(chooseBatter(context, kAllBatters));
    EXPECT_FALSE(choosePitcher(context, kAllPitchers));
    EXPECT_EQ(context.pitcherName, "Har Batter 1");
    EXPECT_EQ(context.hitPoints.size(), 2u);
}

TEST(PlotPlayerLists, NamesOnceHomeFirstPitchersAlsoInTheirList) {
    GameDocument first = plotGame();
    GameDocument second = plotGame();
    // This pitcher appears only in the second game's history, so he shows that the lists look
    // beyond the current lineup and beyond the first game.
    second.visitorHistory.push_back(makePlayer("Late Arm", 44, PositionCode::Pitcher, 0));
    PlotContext context;
    context.games = {first, second};
    const PlotPlayerLists lists = plotPlayerLists(context);
    // Nine home and nine visiting players, the late pitcher and the "all" entry make 20. The
    // second game repeats the lineups of the first without adding to the count.
    ASSERT_EQ(lists.batters.size(), 9u + 9u + 1u + 1u);
    EXPECT_EQ(lists.batters.front(), "Har Batter 1");
    EXPECT_EQ(lists.batters[9], "Riv Batter 1");
    EXPECT_EQ(lists.batters[18], "Late Arm");
    EXPECT_EQ(lists.batters.back(), kAllBatters);
    EXPECT_EQ(lists.pitchers,
              (std::vector<std::string>{"Har Batter 1", "Riv Batter 1", "Late Arm", kAllPitchers}));
}

TEST(PlotContext, GamesAreReadOnceAndUnreadableOnesAddNothing) {
    TemporaryFolder folder;
    GameDocument game = plotGame();
    const ProgramValues values = scoringValues(); // at-bats are saved while scoring
    ASSERT_TRUE(writeGameFile(game, folder.file("one.gam"), values).ok());
    PlotContext context;
    ASSERT_TRUE(addPlotGame(context, folder.file("one.gam")));
    // Adding a file only notes its name, so a missing one is accepted here and turns up as the
    // single problem when the games are read.
    ASSERT_TRUE(addPlotGame(context, folder.file("missing.gam")));
    std::vector<std::string> problems;
    readPlotGames(context, &problems);
    ASSERT_EQ(context.games.size(), 1u);
    EXPECT_EQ(problems.size(), 1u);
    // The window's later changes of player do not go back to the files.
    std::filesystem::remove(folder.file("one.gam"));
    ASSERT_TRUE(chooseBatter(context, kAllBatters));
    ASSERT_TRUE(choosePitcher(context, "Har Batter 1"));
    EXPECT_EQ(context.hitPoints.size(), 2u);
    // The loop starts from the files already noted and fills the context to kMaxPlotGames. The
    // same name may be added repeatedly; only the number of files is limited.
    for (std::size_t i = context.gameFiles.size(); i < kMaxPlotGames; ++i) {
        ASSERT_TRUE(addPlotGame(context, "g.gam"));
    }
    EXPECT_FALSE(addPlotGame(context, "one-too-many.gam"));
}

TEST(PlotSpots, EachPlaceOnceWithItsNumberOfBalls) {
    // (43, 42) occurs three times, (83, 27) twice and (43, 27) once. Places that share just one
    // coordinate stay apart.
    const std::vector<PlotPoint> points = {{43, 42}, {83, 27}, {43, 42},
                                           {43, 27}, {43, 42}, {83, 27}};
    EXPECT_EQ(plotSpots(points),
              (std::vector<PlotSpot>{{{43, 42}, 3}, {{83, 27}, 2}, {{43, 27}, 1}}));
    EXPECT_TRUE(plotSpots({}).empty());
}

TEST(PlotLayout, MarkersOnScreenAndOnPaper) {
    EXPECT_EQ(plotViewCopyLeft(0), 53);
    EXPECT_EQ(plotViewCopyLeft(2), 53 + 334);
    // The centre is x = 53 + 83 = 136 and y = 117 + 36 = 153, and the arms reach 5 pixels: left
    // 131, right 141, bottom 158, top 148.
    EXPECT_EQ(screenMarker({83, 117}, 53), (PlotMarker{131, 141, 153, 136, 158, 148}));
    // Letter at 300 dpi: d = 2550 / 501 = 5 fits below a top of 330.
    const PlotPageLayout page = plotPageLayout(2550, 3300);
    EXPECT_EQ(page.unit, 63);
    EXPECT_EQ(page.top, 330);
    EXPECT_EQ(page.scale, 5);
    EXPECT_EQ(page.left, (2550 - 501 * 5) / 2);
    // At scale 5 each picture is 167 * 5 = 835 wide, which is where copy 1 begins. The point lies
    // 83 * 5 = 415 into it, and the arms are 5 * 5 = 25 long.
    EXPECT_EQ(paperMarker({83, 117}, page.copyLeft(1), page),
              (PlotMarker{page.left + 835 + 415 - 25, page.left + 835 + 415 + 25, 330 + 625,
                          page.left + 835 + 415, 330 + 650, 330 + 600}));
    // A wide, short page shrinks the pictures until they fit under the top.
    EXPECT_EQ(plotPageLayout(3300, 1000).scale, 5);
    // The width alone would allow 3300 / 501 = 6; a height of 1000 brings that down to 5, and a
    // height of 600 to 3.
    EXPECT_EQ(plotPageLayout(3300, 600).scale, 3);
}

} // namespace

#pragma once

#include "data/at_bat.h"
#include "data/game_document.h"
#include "data/program_state.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// Small records built in code for the tests.

inline Player makePlayer(const std::string& name, int uniform, PositionCode position,
                         int battingOrder) {
    Player player;
    setText(player.name, name);
    player.uniformNumber = static_cast<int16_t>(uniform);
    player.position = position;
    player.battingOrder = static_cast<int16_t>(battingOrder);
    return player;
}

// Nine starters in the usual order of positions, batting 1..9, and a pitcher
// on the bench as the tenth man.
inline Team nineManTeam(const std::string& teamName) {
    Team team;
    setText(team.header.name, teamName);
    setText(team.header.coach, teamName + " Coach");
    setText(team.header.manager, teamName + " Manager");
    for (int slot = 1; slot <= 9; ++slot) {
        team.addPlayer(makePlayer(teamName.substr(0, 3) + " Batter " + std::to_string(slot),
                                  slot * 3, static_cast<PositionCode>(slot), slot));
    }
    team.addPlayer(makePlayer(teamName.substr(0, 3) + " Reliever", -1, PositionCode::Pitcher, 0));
    return team;
}

inline AtBat atBatIn(int inning, const Player& batter) {
    AtBat atBat;
    atBat.batter = batter;
    atBat.runner = batter;
    atBat.inning = static_cast<int16_t>(inning);
    return atBat;
}

// A game in the second inning: three visitor at-bats (a single, a fly out
// 8, a 6-4-3 double play), two home at-bats, histories built, one inning
// closed. It fills the file's fields; it was never scored. Both home
// at-bats are blank (no pitcher, pitch or result), the bottom of the 1st is
// left open on its blank one and the two outs are in no at-bat, so scoring
// it from where it stands fills Har Batter 2's stored blank at-bat, which
// keeps its empty pitcher, and the order, going back a slot for the batter
// left at the plate in the 1st, brings Har Batter 2 up again next.
inline GameDocument threeAtBatGame() {
    GameDocument doc;
    doc.home = nineManTeam("Harbor Cats");
    doc.visitor = nineManTeam("River Hawks");
    doc.home.fileName = "/teams/harbor.tem";
    doc.visitor.fileName = "/teams/river.tem";
    doc.home.pitcher = doc.home.players[0];
    doc.visitor.pitcher = doc.visitor.players[0];
    doc.visitor.usesDesignatedHitter = 1;
    setText(doc.info.fieldName, "Elm Park");
    setText(doc.info.homeTeamName, "Harbor Cats");
    setText(doc.info.visitorTeamName, "River Hawks");
    doc.info.dateYear = 126;
    doc.info.dateMonth = 7;
    doc.info.dateDay = 4;
    doc.info.reserved175 = 0x1234;
    doc.buildLineupHistories();

    AtBat single = atBatIn(0, doc.visitor.players[0]);
    single.pitcher = doc.home.pitcher;
    single.onBase = 1;
    single.reachCode = ReachCode::Single;
    single.base = 1;
    single.hitX = 120;
    single.hitY = 60;
    // A ball, then the single on the second pitch.
    single.balls = 1;
    single.pitches = 2;
    AppendAction(single, ScoringAction::Ball);
    AppendAction(single, ScoringAction::OnBase);
    AtBat flyOut = atBatIn(0, doc.visitor.players[1]);
    flyOut.isOut = 1;
    flyOut.outCode = OutCode::FlyOut;
    flyOut.outNumber = 1;
    flyOut.fielderCount = 1;
    flyOut.pitches = 1; // caught off the first pitch
    flyOut.fielders[0].position = PositionCode::CenterField;
    setText(flyOut.fielders[0].name, "Har Batter 8");
    AppendAction(flyOut, ScoringAction::Out);
    AtBat doublePlay = atBatIn(0, doc.visitor.players[2]);
    doublePlay.isOut = 1;
    doublePlay.outCode = OutCode::DoublePlay;
    doublePlay.outNumber = 3;
    doublePlay.fielderCount = 3;
    doublePlay.fielders[0].position = PositionCode::ShortStop;
    doublePlay.fielders[1].position = PositionCode::Second;
    doublePlay.fielders[2].position = PositionCode::First;
    doublePlay.reserved465 = -7;
    doc.visitorAtBats = {single, flyOut, doublePlay};
    doc.homeAtBats = {atBatIn(0, doc.home.players[0]), atBatIn(1, doc.home.players[1])};
    doc.innings[0].visitor.lastAtBat = 2;
    doc.innings[0].visitor.closed = 1;
    doc.innings[0].home.lastAtBat = 0;
    doc.innings[1].home.firstAtBat = 1;
    doc.innings[1].home.lastAtBat = 1;
    doc.winningPitcher = doc.home.pitcher;
    doc.visitorSkipCount = 1;
    doc.currentSlot = 2;
    doc.isNew = 0;
    return doc;
}

// River Hawks at Harbor Cats before the first pitch: each side's leadoff man
// pitching, the team names in the header, the starting lineups built.
inline GameDocument gameReadyToStart() {
    GameDocument game;
    game.home = nineManTeam("Harbor Cats");
    game.visitor = nineManTeam("River Hawks");
    game.home.pitcher = game.home.players[0];
    game.visitor.pitcher = game.visitor.players[0];
    setText(game.info.homeTeamName, "Harbor Cats");
    setText(game.info.visitorTeamName, "River Hawks");
    game.buildLineupHistories();
    return game;
}

inline ProgramValues scoringValues() {
    ProgramValues values;
    values.gameActive = 1;
    values.state.currentInning = 1;
    values.state.topHalf = 0;
    values.state.outs = 2;
    values.visitorIndex = 3;
    values.homeIndex = 1;
    return values;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvb-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

#pragma once

// The writer of one game as a Retrosheet event file, shared by the files of
// the export: game_export.cpp writes the id and info records and goes
// through the game half by half, export_substitutions.cpp writes the start
// and sub records, export_runner_moves.cpp places each runner's moves on a
// turn at bat, and export_play_text.cpp writes the text of a play and its
// pitches. Only exportGame (game_export.h) is for the rest of the program.

#include "data/game_document.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace event_export {

std::string nameOf(const Player& player);
std::string fieldText(std::string text);
bool ownPlay(AdvanceCode code);
bool misplay(AdvanceCode code);
const char* ownPlayText(AdvanceCode code);
std::string baseText(int base);
std::string chainOf(const std::array<FielderEntry, kMaxFielders>& fielders, int16_t count);
std::string chainAfter(const std::string& before, const std::string& chain);
std::string fieldersOf(const AtBat& atBat);
// The throw an error by the fielder at `erring` spoiled, as the record's
// assists keep it (the erring fielder last): the "5" of "5E3" or "(5E4)";
// empty when the record keeps no such throw.
std::string throwSpoiledOn(const AtBat& atBat, int erring);

class GameWriter {
public:
    GameWriter(const GameDocument& game, int number,
               const std::map<std::string, std::string>& teamCodes)
        : m_game(game), m_number(number), m_teamCodes(teamCodes) {}

    std::string write();

private:
    Side sideOf(int team) const { return team == 0 ? Side::Visitor : Side::Home; }

    // The id and info records, the game loop and the earned runs
    // (game_export.cpp).
    void giveIds();
    std::string id(int team, const Player& player);
    int clubOf(const std::string& name, int likely) const;
    std::string teamCode(const PlayerName& name) const;
    void header();
    void play(int16_t inning, int team, const std::string& batter, const std::string& count,
              const std::string& pitches, const std::string& text);
    void runnerPlay(int16_t inning, int team, const AtBat& batter, const std::string& text);
    void record(int16_t inning, int team, const std::string& batter, const std::string& count,
                const std::string& pitches, const std::string& text);
    void batterPlay(int16_t inning, int team, const std::vector<AtBat>& atBats, int index);
    void errorsWithoutBase(int16_t inning, int team, const AtBat& charged, const AtBat& batter);
    void half(int16_t inning, int team);
    bool lastHalf() const;
    void earnedRuns();

    // The start and sub records (export_substitutions.cpp).
    enum class EntryPlace { Now, Skipped, AtBat };
    std::size_t starterCount(int team) const;
    bool startsWithDesignatedHitter(int team) const;
    void starters(int team);
    void entry(const char* kind, const Player& player, int team);
    void substitution(const Player& player, int team, const std::string& dueBatter);
    EntryPlace placeOf(int side, const Player& player) const;
    bool thisHalf(const Player& player) const;
    void entriesUpToAnAtBat(int side, std::size_t from);
    std::optional<std::size_t> givesWayTo(int side, std::size_t i, int depth = 0) const;
    std::optional<std::size_t> entryOf(int team, const std::string& name, PositionCode position);
    void enterIfNew(int team, const Player& player, PositionCode position,
                    const std::string& dueBatter);
    bool written(int team, std::size_t entry) const;
    void enter(int team, std::size_t entry, const std::string& dueBatter);
    std::optional<std::size_t> twoStrikeHitter(int team, const std::vector<AtBat>& atBats,
                                               int index) const;
    void substitutionsAfterTheLastPlay(const std::string& dueBatter);

    // Each runner's moves placed on a turn at bat (export_runner_moves.cpp).
    AdvanceCode codeOf(const AtBat& runner, int base) const;
    void runnersOwnPlays(int16_t inning, int team, const std::vector<AtBat>& atBats,
                         const AtBat& batter, int up, bool batterPlays, bool lastChance);
    std::string misplayMoves(const std::vector<AtBat>& atBats, int base, AdvanceCode code);
    bool outBeforePlay(const AtBat& runner, int index, int base, const AtBat& batter, int up,
                       bool batterPlays) const;
    bool ownPlayPastOthers(int16_t inning, int team, const std::vector<AtBat>& atBats,
                           const AtBat& batter, int base);
    static bool battedInByDefault(const AtBat& atBat, int fromBase);
    static int usualBases(const AtBat& atBat);
    static bool betweenPitches(const AtBat& runner);
    int turnOfOut(int atBat) const;
    bool outHere(int batter, int runner) const;
    bool outOnTheThirdStrike(int batter, int runner) const;
    static std::string outBetweenPitchesText(const AtBat& runner, int base);
    static bool tagUpPlay(const AtBat& batter);
    static int laterRbi(const AtBat& atBat);
    bool rbiLaterInHalf(const std::vector<AtBat>& atBats, int index) const;
    bool playLaterInHalf(const std::vector<AtBat>& atBats, int index) const;
    int forcedTo(int base, int batterBase) const;
    bool endsHalfOn(const AtBat& batter, int index) const;

    // The text of a play and its pitches (export_play_text.cpp).
    static std::size_t secondStrike(const std::string& pitches);
    static std::string countOf(const std::string& pitches);
    static std::string scoredText(const AtBat& runner, int to);
    std::string pitchesOf(const AtBat& atBat, bool inPlay);
    std::pair<std::string, bool> basicPlay(const AtBat& atBat);

    const GameDocument& m_game;
    int m_number = 0;
    const std::map<std::string, std::string>& m_teamCodes;
    std::ostringstream m_out;
    std::array<std::string, 2> m_pitcher;
    std::array<std::size_t, 2> m_nextEntry{};
    std::set<std::size_t> m_written;
    std::map<std::pair<int, std::string>, std::string> m_ids; // by club and name
    std::set<std::string> m_idsTaken;
    std::array<int, 4> m_bases{-1, -1, -1, -1};
    int m_outs = 0;
    int16_t m_inning = 0;
    int m_battingTeam = 0;
    std::string m_leadOff;
    std::vector<int> m_halfAtBats; // this half's at-bats of the batting team
    std::vector<int> m_turns;      // the batting team's TurnsOfOuts
    bool m_afterNoPlay = false;
    bool m_substitutionsInTurn = false; // a '.' in the pitches of the turn's records
};

} // namespace event_export

#pragma once

#include "data/player.h"
#include "stats/name_index.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Season statistics of one club over a list of game files. Nothing here is
// stored in a file; a context lives for one run of the Statistics command.
// Counters are 32-bit: a club's season pitch count passes what 16 bits hold.

inline constexpr std::string_view kTeamTotals = "TEAM TOTALS";

// One person's batting, base-running and fielding line. A fielder who never
// batted gets a row too.
struct BattingStats {
    PlayerName name{};
    int32_t GP = 0;
    int32_t lastGame = 0; // ordinal of the last game already counted in GP
    int32_t IP = 0;
    int32_t H = 0;
    int32_t AB = 0; // official at-bats
    int32_t singles = 0;
    int32_t doubles = 0;
    int32_t triples = 0;
    int32_t HR = 0;
    int32_t BB = 0;
    int32_t HBP = 0;
    int32_t RE = 0; // reached on error
    int32_t SAC = 0;
    int32_t SF = 0;  // of SAC, the sacrifice flies
    int32_t IBB = 0; // of BB, the intentional ones
    int32_t GDP = 0; // grounded into a double play
    int32_t SB = 0;
    int32_t ATT = 0; // stolen-base attempts
    int32_t PO = 0;
    int32_t A = 0;
    int32_t E = 0;
    int32_t SO = 0;
    int32_t R = 0;
    int32_t RBI = 0;
    float AVG = 0;
    float SLG = 0;
    float OBP = 0;
    float SBPCT = 0;
    float FLD = 0;
};

// One pitcher's line, from the at-bats of the batters he faced.
struct PitchingStats {
    PlayerName name{};
    int32_t GS = 0;
    int32_t GC = 0;
    int32_t SAV = 0;
    int32_t BF = 0;
    int32_t H = 0;
    int32_t R = 0;
    int32_t singles = 0;
    int32_t doubles = 0;
    int32_t triples = 0;
    int32_t HR = 0;
    int32_t BB = 0;
    int32_t IBB = 0; // of BB, the intentional ones
    int32_t HP = 0;
    int32_t BK = 0;
    int32_t WP = 0;
    int32_t SO = 0;
    int32_t W = 0;
    int32_t L = 0;
    int32_t outs = 0; // outs recorded; innings pitched are outs / 3
    int32_t ER = 0;
    int32_t PC = 0;  // pitch count
    int32_t TS = 0;  // total strikes
    int32_t TB = 0;  // total balls
    int32_t FPS = 0; // first pitch a strike
    int32_t FPB = 0; // first pitch a ball
    float PCT = 0;
    float ERA = 0;
    float FPSPCT = 0;
};

// One analysis run: the game files, the club and both tables. Rows are kept
// in the order their names were first met; after accumulation the last row
// of each table is TEAM TOTALS. Names match byte for byte (case counts).
struct StatsContext {
    std::vector<std::string> gameFiles; // full paths, in the order added
    PlayerName teamName{};
    std::vector<BattingStats> batting;
    std::vector<PitchingStats> pitching;
    int16_t showBatting = 1; // 0 = the pitching table is shown
    int16_t inningsPerGame = 9;
    // Innings the club played over the games counted.
    int32_t inningsTotal = 0;
    // Games of the list the club played in, counted or not.
    int32_t clubGames = 0;
    // Chosen game files that could not be read; they added nothing.
    std::vector<std::string> unreadFiles;

    // Lookups by name, kept beside the tables so a season reads quickly.
    NameIndex battingIndex;
    NameIndex pitchingIndex;
};

// The stored name up to its NUL, without a copy.
inline std::string_view nameView(const PlayerName& name) {
    return {name.data(),
            static_cast<std::size_t>(std::find(name.begin(), name.end(), '\0') - name.begin())};
}

void AddGameFile(StatsContext& context, const std::string& path);

// The row bearing `name`, appended zeroed when there is none.
int FindOrAddBatting(StatsContext& context, std::string_view name);
int FindOrAddPitching(StatsContext& context, std::string_view name);
// The row bearing `name`, or -1.
int findBatting(const StatsContext& context, std::string_view name);
int findPitching(const StatsContext& context, std::string_view name);
// Rebuilds the name lookups after the rows have been reordered.
void reindexRows(StatsContext& context);

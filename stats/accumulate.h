#pragma once

#include "data/game_document.h"
#include "stats/stats_context.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Adding up a season. AccumulateStatistics adds every game of the context
// once, in list order (reading the files ahead on helper threads), and then
// builds the TEAM TOTALS rows and the ratios;
// accumulating the same context twice would count the games twice. A window
// that shows progress calls the steps itself:
//
//     for (i = 0; i < gameFiles.size(); ++i) accumulateGame(context, i);
//     finishStatistics(context);

void AccumulateStatistics(StatsContext& context);

// The runs of neighbouring games AccumulateStatistics reads and adds up,
// each on one thread: about eight games each, as [first, end) of the list.
struct GameRun {
    std::size_t first = 0;
    std::size_t end = 0;
};
std::vector<GameRun> statisticsRuns(std::size_t games);

// Reads gameFiles[index] (game ordinal index + 1) into a document of its own,
// leaving every program-wide value alone, and adds it. A file that cannot be
// read adds nothing and is listed in `unreadFiles`.
void accumulateGame(StatsContext& context, std::size_t index);

// Adds one game already in memory; `ordinal` counts the games from 1. A game
// the club did not play, or whose opponents batted fewer than twice, adds
// nothing.
void accumulateDocument(StatsContext& context, const GameDocument& game, int ordinal);

// Every count of one side of one game, its rows named after its team, even
// when the other side has not batted twice: the box score of a game counts
// by the same rules as the season. A context holds one side.
void accumulateSide(StatsContext& context, const GameDocument& game, Side side);

// The statistics of every club the games hold, each file read once: in the
// order the list first meets the clubs, each context as AccumulateStatistics
// of that club over the same list leaves it (TEAM TOTALS and ratios
// included). Files that cannot be read are listed once in `unreadFiles`.
std::vector<StatsContext> accumulateEveryClub(const std::vector<std::string>& gameFiles,
                                              int16_t inningsPerGame,
                                              std::vector<std::string>& unreadFiles);

// The same, each game as `readGame` gives it for its file (nothing when it
// cannot be read); called from several threads at once.
using GameReader = std::function<std::optional<GameDocument>(const std::string& path)>;
std::vector<StatsContext> accumulateEveryClub(const std::vector<std::string>& gameFiles,
                                              int16_t inningsPerGame,
                                              std::vector<std::string>& unreadFiles,
                                              const GameReader& readGame);

// Appends the TEAM TOTALS rows and works out every ratio.
void finishStatistics(StatsContext& context);

// ERA of every pitching row again, for a new `inningsPerGame`.
void RecomputeEra(StatsContext& context);

/*
 * Sorts the shown table by a chosen statistic. A key is a position in one of the two lists below,
 * each entry pairing a name with a function that reads the value; sortKeyNamed turns a name into
 * that position and SortStatistics applies it. The rows are reordered in place with the last one
 * left where it is, and the name lookups are rebuilt afterwards.
 */
#include "stats/stats_sort.h"

#include <array>
#include <utility>

namespace {

// The position here is the key number, so inserting or moving an entry renumbers those behind it.
// It is not the column number: HBP, RE and SAC have no key, which makes "On Base Avg" key 11
// though it is column 15. Counts and ratios both become double, which holds each of them exactly,
// so one comparison serves all.
constexpr std::array<BattingSortKey, 22> kBattingKeys = {{
    {"Games Played", [](const BattingStats& r) { return double(r.GP); }},
    {"Innings Played", [](const BattingStats& r) { return double(r.IP); }},
    {"Batting Avg", [](const BattingStats& r) { return double(r.AVG); }},
    {"Hits", [](const BattingStats& r) { return double(r.H); }},
    {"At Bats", [](const BattingStats& r) { return double(r.AB); }},
    {"Singles", [](const BattingStats& r) { return double(r.singles); }},
    {"Doubles", [](const BattingStats& r) { return double(r.doubles); }},
    {"Triples", [](const BattingStats& r) { return double(r.triples); }},
    {"Home Runs", [](const BattingStats& r) { return double(r.HR); }},
    {"Slugging %", [](const BattingStats& r) { return double(r.SLG); }},
    {"Walks", [](const BattingStats& r) { return double(r.BB); }},
    {"On Base Avg", [](const BattingStats& r) { return double(r.OBP); }},
    {"Stolen Bases", [](const BattingStats& r) { return double(r.SB); }},
    {"SB Attempts", [](const BattingStats& r) { return double(r.ATT); }},
    {"SB %", [](const BattingStats& r) { return double(r.SBPCT); }},
    {"Put Outs", [](const BattingStats& r) { return double(r.PO); }},
    {"Assists", [](const BattingStats& r) { return double(r.A); }},
    {"Errors", [](const BattingStats& r) { return double(r.E); }},
    {"Fielding Avg", [](const BattingStats& r) { return double(r.FLD); }},
    {"Strike Outs", [](const BattingStats& r) { return double(r.SO); }},
    {"Runs", [](const BattingStats& r) { return double(r.R); }},
    {"RBIs", [](const BattingStats& r) { return double(r.RBI); }},
}};

// The last field is lowestFirst, set just for "Earned Runs" and "ERA"; the other keys put the
// highest value on top, "Losses" and "Walks" included. Innings are compared by outs, which gives
// the same order as outs / 3. Runs allowed have no key, so from "Walks" on the key numbers fall
// behind the columns.
constexpr std::array<PitchingSortKey, 24> kPitchingKeys = {{
    {"Starts", [](const PitchingStats& r) { return double(r.GS); }, false},
    {"Complete Games", [](const PitchingStats& r) { return double(r.GC); }, false},
    {"Saves", [](const PitchingStats& r) { return double(r.SAV); }, false},
    {"Batters Faced", [](const PitchingStats& r) { return double(r.BF); }, false},
    {"Hits Allowed", [](const PitchingStats& r) { return double(r.H); }, false},
    {"Singles", [](const PitchingStats& r) { return double(r.singles); }, false},
    {"Doubles", [](const PitchingStats& r) { return double(r.doubles); }, false},
    {"Triples", [](const PitchingStats& r) { return double(r.triples); }, false},
    {"HomeRuns", [](const PitchingStats& r) { return double(r.HR); }, false},
    {"Walks", [](const PitchingStats& r) { return double(r.BB); }, false},
    {"Batters Hit", [](const PitchingStats& r) { return double(r.HP); }, false},
    {"Balks", [](const PitchingStats& r) { return double(r.BK); }, false},
    {"Wild Pitches", [](const PitchingStats& r) { return double(r.WP); }, false},
    {"Strike Outs", [](const PitchingStats& r) { return double(r.SO); }, false},
    {"Wins", [](const PitchingStats& r) { return double(r.W); }, false},
    {"Losses", [](const PitchingStats& r) { return double(r.L); }, false},
    {"Win/Loss %", [](const PitchingStats& r) { return double(r.PCT); }, false},
    {"Pitch Count", [](const PitchingStats& r) { return double(r.PC); }, false},
    {"Strikes", [](const PitchingStats& r) { return double(r.TS); }, false},
    {"Balls", [](const PitchingStats& r) { return double(r.TB); }, false},
    {"First Pitch Strike %", [](const PitchingStats& r) { return double(r.FPSPCT); }, false},
    {"Innings Pitched", [](const PitchingStats& r) { return double(r.outs); }, false},
    {"Earned Runs", [](const PitchingStats& r) { return double(r.ER); }, true},
    {"ERA", [](const PitchingStats& r) { return double(r.ERA); }, true},
}};

// The last row is spared by its position, not its name, so the totals must already be at the end.
// Rows with equal values may change places: with A 3, B 3 and C 5, C is swapped with A and the
// result is C, B, A.
template <typename Row, typename Better> void selectionSort(std::vector<Row>& rows, Better better) {
    // With no rows the unsigned size() - 1 below would wrap round to a huge count.
    if (rows.size() < 2) {
        return;
    }
    const std::size_t players = rows.size() - 1; // TEAM TOTALS stays below them
    for (std::size_t i = 0; i + 1 < players; ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < players; ++j) {
            // `better` has to be strict: among equal rows the first one found stays the best, and
            // a row that is already in place is not swapped.
            if (better(rows[j], rows[best])) {
                best = j;
            }
        }
        if (best != i) {
            std::swap(rows[i], rows[best]);
        }
    }
}

} // namespace

std::span<const BattingSortKey> battingSortKeys() {
    return kBattingKeys;
}

std::span<const PitchingSortKey> pitchingSortKeys() {
    return kPitchingKeys;
}

// Names match exactly, and each table has its own spelling and numbers: "Home Runs" is a batting
// key while pitching has "HomeRuns", and "Strike Outs" is key 19 for batting but 13 for pitching.
// The -1 for an unknown name can go straight to SortStatistics, which ignores it.
int sortKeyNamed(bool batting, std::string_view name) {
    if (batting) {
        for (std::size_t i = 0; i < kBattingKeys.size(); ++i) {
            if (kBattingKeys[i].name == name) {
                return static_cast<int>(i);
            }
        }
    } else {
        for (std::size_t i = 0; i < kPitchingKeys.size(); ++i) {
            if (kPitchingKeys[i].name == name) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// The key is read against the table shown at the moment: 23 sorts the pitchers by ERA but is out
// of range for batting. A key out of range leaves the rows and lookups as they were.
void SortStatistics(StatsContext& context, int key) {
    if (context.showBatting != 0) {
        if (key < 0 || key >= static_cast<int>(kBattingKeys.size())) {
            return;
        }
        const auto value = kBattingKeys[static_cast<std::size_t>(key)].value;
        selectionSort(context.batting, [value](const BattingStats& a, const BattingStats& b) {
            return value(a) > value(b);
        });
    } else {
        if (key < 0 || key >= static_cast<int>(kPitchingKeys.size())) {
            return;
        }
        const PitchingSortKey& chosen = kPitchingKeys[static_cast<std::size_t>(key)];
        selectionSort(context.pitching, [&chosen](const PitchingStats& a, const PitchingStats& b) {
            return chosen.lowestFirst ? chosen.value(a) < chosen.value(b)
                                      : chosen.value(a) > chosen.value(b);
        });
    }
    // Sorting moved rows away from the positions the lookups hold, so this has to come before the
    // next search by name.
    reindexRows(context);
}

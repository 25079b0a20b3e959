/*
 * Turns a statistics row into the 25 texts of its table line and supplies the matching headings.
 * Headings and cells are tied by position alone, so a column is added, moved or removed in both
 * lists of its table at once.
 */
#include "stats/stats_columns.h"

#include <cstdio>

namespace {

std::string count(int32_t value) {
    return std::to_string(value);
}

} // namespace

// Headings repeat, so they cannot serve as keys: AVG stands for the batting, on-base and fielding
// averages in columns 3, 15 and 22. The array is static, so the reference stays valid.
const std::array<std::string_view, kStatsColumns>& battingColumnNames() {
    static constexpr std::array<std::string_view, kStatsColumns> names = {
        "GP",  "IP",  "AVG", "H",   "OAB", "1B", "2B", "3B", "HR",  "PCT", "BB", "HBP", "RE",
        "SAC", "AVG", "SB",  "ATT", "PCT", "PO", "A",  "E",  "AVG", "SO",  "R",  "RBI"};
    return names;
}

const std::array<std::string_view, kStatsColumns>& pitchingColumnNames() {
    static constexpr std::array<std::string_view, kStatsColumns> names = {
        "GS", "GC", "SAV", "BF", "H",   "1B", "2B", "3B", "HR",  "R",  "BB", "HP", "BK",
        "WP", "SO", "W",   "L",  "PCT", "PC", "TS", "TB", "FPS", "IP", "ER", "ERA"};
    return names;
}

std::string ratioText(double value) {
    char text[32];
    if (value < 1.0) {
        std::snprintf(text, sizeof text, "%4.3f", value);
        return text + 1; // the leading zero goes
    }
    std::snprintf(text, sizeof text, "%4.2f", value);
    return text;
}

std::array<std::string, kStatsColumns> battingCells(const BattingStats& r) {
    return {count(r.GP),      count(r.IP),      ratioText(r.AVG),   count(r.H),   count(r.AB),
            count(r.singles), count(r.doubles), count(r.triples),   count(r.HR),  ratioText(r.SLG),
            count(r.BB),      count(r.HBP),     count(r.RE),        count(r.SAC), ratioText(r.OBP),
            count(r.SB),      count(r.ATT),     ratioText(r.SBPCT), count(r.PO),  count(r.A),
            count(r.E),       ratioText(r.FLD), count(r.SO),        count(r.R),   count(r.RBI)};
}

// The FPS column shows the ratio FPSPCT, not the counter FPS. Innings are divided by 3.0 to keep
// the thirds, and ratioText treats them like a ratio: 2 outs appear as ".667".
std::array<std::string, kStatsColumns> pitchingCells(const PitchingStats& r) {
    return {count(r.GS),
            count(r.GC),
            count(r.SAV),
            count(r.BF),
            count(r.H),
            count(r.singles),
            count(r.doubles),
            count(r.triples),
            count(r.HR),
            count(r.R),
            count(r.BB),
            count(r.HP),
            count(r.BK),
            count(r.WP),
            count(r.SO),
            count(r.W),
            count(r.L),
            ratioText(r.PCT),
            count(r.PC),
            count(r.TS),
            count(r.TB),
            ratioText(r.FPSPCT),
            ratioText(r.outs / 3.0),
            count(r.ER),
            ratioText(r.ERA)};
}

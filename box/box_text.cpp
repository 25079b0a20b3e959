/*
 * Writes a box score as plain text in aligned columns: the result and date, the line score, both
 * teams' batting, both teams' pitching, then the notes. boxScoreText first finds one name width
 * that suits every table and hands it to the helpers, which append their rows to the same string.
 * Names are padded on the right and figures on the left, so the headings' spacing has to match the
 * cell widths of the rows.
 */
#include "box/box_text.h"

#include "data/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace {

// Built in the game file's single-byte code page, where a character is a
// byte and widths are counts of bytes, and turned into UTF-8 once at the end.
std::string padded(const std::string& text, std::size_t width) {
    // Longer text is kept whole, never cut, so the caller must pick a width that covers its widest
    // entry.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string number(int value, int width) {
    char cell[16];
    std::snprintf(cell, sizeof cell, "%*d", width, value);
    return cell;
}

// Subtracts as int because a text longer than the cell would wrap around in an unsigned type; the
// negative result becomes no padding.
std::string cell(const std::string& text, int width) {
    return std::string(
               static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(text.size()))),
               ' ') +
           text;
}

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

void lineScore(std::string& out, const BoxScore& box, std::size_t nameWidth) {
    // The longer of the two lists, as the home team's can be one short while its half is still to
    // come.
    const std::size_t innings = std::max(box.visitor.innings.size(), box.home.innings.size());
    auto row = [&](const std::string& name, auto inningCell, const std::string& r,
                   const std::string& h, const std::string& e) {
        std::string line = padded(name, nameWidth);
        for (std::size_t i = 0; i < innings; ++i) {
            // Two extra spaces open each group of three innings. The heading goes through the same
            // lambda, so its inning numbers stand over the runs.
            line += (i % 3 == 0 ? "  " : "") + cell(inningCell(i), 3);
        }
        line += "   " + cell(r, 3) + cell(h, 3) + cell(e, 3);
        out += line + "\n";
    };
    row(
        "", [](std::size_t i) { return std::to_string(i + 1); }, "R", "H", "E");
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        row(
            team->name,
            [team](std::size_t i) {
                // Past the end of the list is blank, while an entry without a value is an x: a
                // half that was not batted.
                if (i >= team->innings.size()) {
                    return std::string(); // still to be batted
                }
                return team->innings[i] ? std::to_string(*team->innings[i]) : std::string("x");
            },
            std::to_string(team->R), std::to_string(team->H), std::to_string(team->E));
    }
}

void battingLines(std::string& out, const BoxTeam& team, std::size_t nameWidth) {
    // Each heading is as wide as its cell below: "   AB" takes 5 characters like number(b.AB, 5),
    // the others 4.
    out += padded(team.name, nameWidth) + "   AB   R   H RBI  BB  SO\n";
    auto line = [&](const std::string& entry, const BoxBatter& b) {
        out += padded(entry, nameWidth) + number(b.AB, 5) + number(b.R, 4) + number(b.H, 4) +
               number(b.RBI, 4) + number(b.BB, 4) + number(b.SO, 4) + "\n";
    };
    for (const BoxBatter& batter : team.batting) {
        line(batterEntry(batter), batter);
    }
    line("Totals", team.totals);
    // The pinch notes follow the totals in batting order, which need not be the order of their
    // letters.
    for (const BoxBatter& batter : team.batting) {
        if (!batter.note.empty()) {
            out += batter.note + ".\n";
        }
    }
}

void pitchingLines(std::string& out, const BoxTeam& team, std::size_t nameWidth) {
    out += padded(team.name, nameWidth) + "   IP   H   R  ER  BB  SO  HR  BF     P-S\n";
    for (const BoxPitcher& p : team.pitching) {
        // The decision adds four characters, as in " (W)"; boxScoreText reserves them for every
        // pitcher.
        const std::string entry = p.decision != 0 ? p.name + " (" + p.decision + ")" : p.name;
        out += padded(entry, nameWidth) + cell(inningsPitched(p.outs), 5) + number(p.H, 4) +
               number(p.R, 4) + number(p.ER, 4) + number(p.BB, 4) + number(p.SO, 4) +
               number(p.HR, 4) + number(p.BF, 4) +
               cell(std::to_string(p.pitches) + "-" + std::to_string(p.strikes), 8) + "\n";
    }
}

} // namespace

std::string positionsText(const BoxBatter& batter) {
    std::string text;
    for (const PositionCode position : batter.positions) {
        std::string name(positionShortName(position));
        // Taken as unsigned char because std::tolower is undefined for negative values other than
        // EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        text += (text.empty() ? "" : "-") + name;
    }
    return text;
}

std::string batterEntry(const BoxBatter& batter) {
    // A replacement is set in by one space under the man whose place he took, so one lettered "a"
    // starts with " a-".
    std::string entry = batter.starter ? "" : " ";
    if (!batter.noteLetter.empty()) {
        entry += batter.noteLetter + "-";
    }
    entry += batter.name;
    if (const std::string positions = positionsText(batter); !positions.empty()) {
        entry += " " + positions;
    }
    return entry;
}

std::string boxScoreText(const BoxScore& box) {
    std::size_t nameWidth = 16;
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        nameWidth = std::max(nameWidth, team->name.size());
        for (const BoxBatter& batter : team->batting) {
            // Measures the very text battingLines prints, with its indent, letter and positions,
            // so no batter's row can push its figures out of line.
            nameWidth = std::max(nameWidth, batterEntry(batter).size());
        }
        for (const BoxPitcher& pitcher : team->pitching) {
            nameWidth = std::max(nameWidth, pitcher.name.size() + 4);
        }
    }
    // One more column keeps a gap after the longest entry: 20 bytes give a width of 21.
    ++nameWidth;
    std::string out = box.visitor.name + " " + std::to_string(box.visitor.R) + ", " +
                      box.home.name + " " + std::to_string(box.home.R) + "\n";
    // Guards the index into kMonths. With no valid month the whole line is left out, the field
    // with it.
    if (box.month >= 1 && box.month <= 12) {
        char when[96];
        std::snprintf(when, sizeof when, "%s %d, %d", kMonths[box.month - 1], box.day, box.year);
        out += when;
        out += box.field.empty() ? "\n" : ", " + box.field + "\n";
    }
    out += "\n";
    lineScore(out, box, nameWidth);
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        // The blank line before each table is also what boxPrintPages splits on to keep a table on
        // one page.
        out += "\n";
        battingLines(out, *team, nameWidth);
    }
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        out += "\n";
        pitchingLines(out, *team, nameWidth);
    }
    if (!box.notes.empty()) {
        out += "\n";
    }
    for (const BoxNote& note : box.notes) {
        // A note stays on one line whatever its length; wrapping is left to boxPrintLines.
        out += note.heading + ": " + note.text + ".\n";
    }
    // Must come last: an accented letter is one byte until here and more in UTF-8, which would
    // upset padding counted in bytes.
    return utf8FromCp1252(out);
}

/*
 * Turns the shown table into comma-separated text and writes it to a file. exportText picks the
 * table by showBatting and joins a fixed header with one formatted line for each row; writeExport
 * puts the old file's content in front when appending and saves the result in one go. Formats,
 * arguments and headers are matched by position only, so a column must change in all three
 * together.
 */
#include "stats/stats_export.h"

#include "data/file_access.h"
#include "data/file_names.h"

#include <cstdio>
#include <span>
#include <sys/stat.h>

namespace {

constexpr const char* kLineBreak = "\r\n";

// Exports appended season after season stay far below this; a larger file
// is not appended to.
constexpr std::size_t kLargestAppendedFile = std::size_t{256} << 20;

// Inside a quoted name each double quote is doubled: Al "Bo" Ray becomes "Al ""Bo"" Ray".
std::string csvName(const PlayerName& field) {
    const std::string name = textOf(field);
    if (name.find_first_of(",\"") == std::string::npos) {
        return name;
    }
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Measures first, then formats. The extra byte takes the NUL that snprintf writes, and pop_back
// drops it from the result.
template <typename... Values> std::string line(const char* format, Values... values) {
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.pop_back();
    return text;
}

// The header repeats names for different ratios: its three AVG columns are AVG, OBP and FLD, its
// two PCT columns SLG and SBPCT.
std::string battingLine(const BattingStats& r) {
    return csvName(r.name) +
           line(",%d,%d,%f,%d,%d,%d,%d,%d,%d,%f,%d,%d,%d,%d,%f,%d,%d,%f,%d,%d,%d,%f,%d,%d,%d", r.GP,
                r.IP, double(r.AVG), r.H, r.AB, r.singles, r.doubles, r.triples, r.HR,
                double(r.SLG), r.BB, r.HBP, r.RE, r.SAC, double(r.OBP), r.SB, r.ATT,
                double(r.SBPCT), r.PO, r.A, r.E, double(r.FLD), r.SO, r.R, r.RBI);
}

// Dividing by 3.0 keeps the part innings: 7 outs print as 2.333333, where an integer 3 would give
// 2.
std::string pitchingLine(const PitchingStats& r) {
    return csvName(r.name) +
           line(",%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d,%d,%f,%f,%d,%f", r.GS,
                r.GC, r.SAV, r.BF, r.H, r.singles, r.doubles, r.triples, r.HR, r.R, r.BB, r.HP,
                r.BK, r.WP, r.SO, r.W, r.L, double(r.PCT), r.PC, r.TS, r.TB, double(r.FPSPCT),
                r.outs / 3.0, r.ER, double(r.ERA));
}

} // namespace

std::string exportText(const StatsContext& context) {
    std::string text;
    if (context.showBatting != 0) {
        text = "PLAYER,GP,IP,AVG,H,OAB,1B,2B,3B,HR,PCT,BB,HBP,RE,SAC,AVG,SB,ATT,PCT,PO,A,E,AVG,SO,"
               "R,RBI";
        for (const BattingStats& row : context.batting) {
            text += kLineBreak + battingLine(row);
        }
    } else {
        text = "PITCHERS,GS,GC,SAV,BF,H,1B,2B,3B,HR,R,BB,HP,BK,WP,SO,W,L,PCT,PC,TS,TB,FPS,IP,ER,"
               "ERA";
        for (const PitchingStats& row : context.pitching) {
            text += kLineBreak + pitchingLine(row);
        }
    }
    return text;
}

std::string exportPath(const std::string& chosen) {
    return withDefaultExtension(chosen, ".txt");
}

bool writeExport(const std::string& path, const std::string& text, ExportMode mode) {
    // An append writes the old text and the new one into a new file that
    // replaces the old one, so a failure on the way keeps the old text whole.
    std::string content;
    if (mode == ExportMode::Append) {
        struct stat info {};
        // A missing path, or one that is not a regular file, has no old text read; the line break
        // still goes first.
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            std::vector<uint8_t> old;
            if (!readWholeFile(path, kLargestAppendedFile, "text file", old)) {
                return false;
            }
            content.assign(old.begin(), old.end());
        }
        content += kLineBreak;
    }
    content += text;
    return saveOutputFile(
               path, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()))
        .ok();
}

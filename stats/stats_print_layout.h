#pragma once

#include <vector>

// The statistics printout's lines and pages: the title, the batting table
// with its three heading rows, the pitching table with its one, and the
// list of game files, laid out from the table font's "W" (cw x ch). A table
// longer than a page goes on at the top of the next, under its headings
// again; every page the content needs is printed.

struct StatsPrintMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int charWidth = 0;   // cw
    int charHeight = 0;  // ch
    int titleHeight = 0; // the title's line, in its larger font

    int margin() const { return 2 * charWidth; }
    int nameWidth() const { return 13 * charWidth; }
    int columnWidth() const { return 3 * charWidth; }
    int rowHeight() const { return charHeight / 3 + charHeight; }
    // Left edge of column c, 1..25 (L(c)); L(26) is the table's right edge.
    int columnLeft(int c) const { return (c - 1) * columnWidth() + nameWidth() + margin() + 2; }
};

enum class StatsLine {
    Title,
    BattingHeadings, // the group rows and the column names
    BattingRow,
    PitchingHeadings,
    PitchingRow,
    FilesHeading, // "Files used in analysis:"
    FileLine,
};

struct StatsPrintItem {
    StatsLine kind = StatsLine::Title;
    int index = 0; // the row or file line
    int top = 0;   // on the page
    int height = 0;
};

using StatsPrintPage = std::vector<StatsPrintItem>;

std::vector<StatsPrintPage> statsPrintPages(int battingRows, int pitchingRows, int fileLines,
                                            const StatsPrintMetrics& metrics);

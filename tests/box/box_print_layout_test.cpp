#include "box/box_print_layout.h"
#include "box/box_text.h"

#include <gtest/gtest.h>

namespace {

BoxBatter batter(std::string name, int order) {
    BoxBatter b;
    b.name = std::move(name);
    b.order = order;
    b.positions = {PositionCode::Catcher};
    return b;
}

// Two short teams and notes long enough to wrap; names are Windows-1252 as
// in a game file.
BoxScore smallBox() {
    BoxScore box;
    box.visitor.name = "River Hawks";
    box.home.name = "Harbor Cats";
    box.visitor.innings = {1, 0};
    box.home.innings = {0, std::nullopt};
    box.visitor.batting = {batter("Ren\xe9 Ortiz", 1), batter("Sam Lee", 2)};
    box.home.batting = {batter("Al Moss", 1)};
    box.notes = {{"2B", "Ren\xe9 Ortiz, Sam Lee, Ren\xe9 Ortiz, Sam Lee, Ren\xe9 Ortiz, Sam Lee, "
                        "Ren\xe9 Ortiz, Sam Lee, Ren\xe9 Ortiz, Sam Lee, Ren\xe9 Ortiz"},
                 {"Field", "Riverside"}};
    return box;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

// Undoes the wrapping: each indented continuation joined to the line before
// with a space (no line of the tables starts with four spaces and a word).
std::string unwrapped(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        if (line.starts_with("    ") && line.size() > 4 && line[4] != ' ' && !all.empty()) {
            all.back() = ' ';
            all += line.substr(4) + "\n";
        } else {
            all += line + "\n";
        }
    }
    return all;
}

TEST(BoxPrintLayout, ColumnsAreTheWidestTableLineOrTheLeastAsked) {
    BoxScore box = smallBox();
    EXPECT_EQ(boxPrintColumns(box, 72), 72);
    // A name that widens the batting table widens the paper's line; the
    // long note does not.
    box.home.batting.push_back(batter(std::string(70, 'N'), 2));
    const int columns = boxPrintColumns(box, 72);
    EXPECT_GT(columns, 72);
    int widestTable = 0;
    BoxScore tables = box;
    tables.notes.clear();
    for (const std::string& line : boxPrintLines(tables, 1000)) {
        widestTable = std::max(widestTable, characterCount(line));
    }
    EXPECT_EQ(columns, widestTable);
}

TEST(BoxPrintLayout, NotesWrapAtSpacesAndKeepEveryWord) {
    const BoxScore box = smallBox();
    const int columns = boxPrintColumns(box, 0);
    const std::vector<std::string> lines = boxPrintLines(box, columns);
    int wrapped = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(characterCount(line), columns) << line;
        wrapped += line.starts_with("    ") ? 1 : 0;
    }
    EXPECT_GE(wrapped, 2);
    EXPECT_EQ(unwrapped(lines), boxScoreText(box));
    // Wide enough for every line: the text as it is.
    EXPECT_EQ(joined(boxPrintLines(box, 500)), boxScoreText(box));
}

TEST(BoxPrintLayout, CharactersAreCountedNotBytes) {
    EXPECT_EQ(characterCount("Ren\xc3\xa9"), 4);
    // "René" is five bytes in UTF-8: a line counted in bytes would break a
    // character early.
    BoxScore box = smallBox();
    box.notes = {{"2B", "Ren\xe9 Ren\xe9"}};
    const std::vector<std::string> lines = boxPrintLines(box, 14);
    EXPECT_EQ(lines.back(), "2B: Ren\xc3\xa9 Ren\xc3\xa9.");
}

TEST(BoxPrintLayout, AWordWiderThanThePageRunsOverAlone) {
    BoxScore box = smallBox();
    box.notes = {{"E", std::string(30, 'X') + " Y"}};
    const std::vector<std::string> lines = boxPrintLines(box, 20);
    ASSERT_GE(lines.size(), 3u);
    const std::vector<std::string> last(lines.end() - 3, lines.end());
    EXPECT_EQ(last, (std::vector<std::string>{"E:", "    " + std::string(30, 'X'), "    Y."}));
}

struct PagesCase {
    std::vector<std::string> lines;
    int perPage;
    std::vector<std::vector<std::string>> pages;
};

TEST(BoxPrintLayout, PagesKeepEachRunOfLinesTogether) {
    const std::vector<PagesCase> cases = {
        // Everything fits: one page, as given.
        {{"a1", "a2", "", "b1"}, 5, {{"a1", "a2", "", "b1"}}},
        // b does not fit after a: it starts the next page whole.
        {{"a1", "a2", "", "b1", "b2", "b3"}, 5, {{"a1", "a2"}, {"b1", "b2", "b3"}}},
        // A run longer than a page goes on over; the blank before it stays
        // where it has room and never starts a page.
        {{"a1", "", "b1", "b2", "b3", "b4", "b5"}, 4, {{"a1", "", "b1", "b2"}, {"b3", "b4", "b5"}}},
        {{"a1", "a2", "a3", "", "b1", "b2", "b3", "b4", "b5"},
         4,
         {{"a1", "a2", "a3"}, {"b1", "b2", "b3", "b4"}, {"b5"}}},
        // Blank lines at the ends or doubled are one break.
        {{"", "a1", "", "", "b1", ""}, 9, {{"a1", "", "b1"}}},
        {{}, 9, {{}}},
    };
    for (const PagesCase& c : cases) {
        EXPECT_EQ(boxPrintPages(c.lines, c.perPage), c.pages) << joined(c.lines);
    }
}

} // namespace

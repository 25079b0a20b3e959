#include "stats/stats_print_layout.h"

#include <gtest/gtest.h>

namespace {

// A letter page with a 26-pixel table font.
const StatsPrintMetrics kLetter{2550, 3300, 24, 30, 84};

int count(const StatsPrintPage& page, StatsLine kind) {
    return static_cast<int>(std::count_if(
        page.begin(), page.end(), [kind](const StatsPrintItem& i) { return i.kind == kind; }));
}

TEST(StatsPrintLayout, ASeasonOnOnePage) {
    const auto pages = statsPrintPages(16, 6, 2, kLetter);
    ASSERT_EQ(pages.size(), 1u);
    const StatsPrintPage& page = pages[0];
    EXPECT_EQ(page.front().kind, StatsLine::Title);
    EXPECT_EQ(page.front().top, 3 * 30);
    EXPECT_EQ(count(page, StatsLine::BattingRow), 16);
    EXPECT_EQ(count(page, StatsLine::PitchingRow), 6);
    EXPECT_EQ(count(page, StatsLine::FileLine), 2);
    // Each item starts below the one before it, the pitching table one empty
    // line below the batting table, the file list one line below that.
    for (std::size_t i = 1; i < page.size(); ++i) {
        EXPECT_GE(page[i].top, page[i - 1].top + page[i - 1].height) << i;
    }
    const auto heading = std::find_if(page.begin(), page.end(), [](const StatsPrintItem& i) {
        return i.kind == StatsLine::PitchingHeadings;
    });
    EXPECT_EQ(heading->top, std::prev(heading)->top + std::prev(heading)->height + 30);
    EXPECT_EQ(kLetter.columnLeft(26) - kLetter.columnLeft(1), 25 * 72);
    EXPECT_LE(kLetter.columnLeft(26), kLetter.pageWidth);
}

TEST(StatsPrintLayout, ALongSeasonGoesOnUnderItsHeadingsWithoutACut) {
    // 400 batters and 400 pitchers: more than nine pages.
    const auto pages = statsPrintPages(400, 400, 40, kLetter);
    ASSERT_GT(pages.size(), 9u);
    int batting = 0;
    int pitching = 0;
    int files = 0;
    for (const StatsPrintPage& page : pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_GE(page.front().top, 3 * 30);
        EXPECT_LE(page.back().top + page.back().height, kLetter.pageHeight - 3 * 30);
        // A page that shows rows of a table shows that table's headings.
        if (count(page, StatsLine::BattingRow) > 0) {
            EXPECT_EQ(count(page, StatsLine::BattingHeadings), 1);
        }
        if (count(page, StatsLine::PitchingRow) > 0) {
            EXPECT_EQ(count(page, StatsLine::PitchingHeadings), 1);
        }
        batting += count(page, StatsLine::BattingRow);
        pitching += count(page, StatsLine::PitchingRow);
        files += count(page, StatsLine::FileLine);
    }
    EXPECT_EQ(batting, 400);
    EXPECT_EQ(pitching, 400);
    EXPECT_EQ(files, 40);
    EXPECT_EQ(count(pages[0], StatsLine::Title), 1);
    EXPECT_EQ(count(pages[1], StatsLine::Title), 0);
}

} // namespace

/*
 * Flattens the printout into one list of items with heights, then places them top to bottom,
 * starting a page whenever the next item does not fit. It works from counts and metrics alone and
 * draws nothing.
 */
#include "stats/stats_print_layout.h"

#include <algorithm>

namespace {

struct Item {
    StatsLine kind;
    int index;
    int gapBefore; // dropped at the top of a page
    int height;
};

bool isHeadings(StatsLine kind) {
    return kind == StatsLine::BattingHeadings || kind == StatsLine::PitchingHeadings;
}

} // namespace

std::vector<StatsPrintPage> statsPrintPages(int battingRows, int pitchingRows, int fileLines,
                                            const StatsPrintMetrics& m) {
    const int ch = m.charHeight;
    const int rowH = m.rowHeight();
    // With ch = 12 a row is 4 + 12 = 16 high, and the three batting heading rows take 4 + 48 = 52.
    const Item battingHeadings{StatsLine::BattingHeadings, 0, 0, ch / 3 + 3 * rowH};
    const Item pitchingHeadings{StatsLine::PitchingHeadings, 0, ch, rowH};
    std::vector<Item> items{{StatsLine::Title, 0, 0, std::max(ch, m.titleHeight)}, battingHeadings};
    for (int i = 0; i < battingRows; ++i) {
        items.push_back({StatsLine::BattingRow, i, 0, rowH});
    }
    items.push_back(pitchingHeadings);
    for (int i = 0; i < pitchingRows; ++i) {
        items.push_back({StatsLine::PitchingRow, i, 0, rowH});
    }
    items.push_back({StatsLine::FilesHeading, 0, ch, ch});
    for (int i = 0; i < fileLines; ++i) {
        items.push_back({StatsLine::FileLine, i, 0, ch});
    }

    const int top = 3 * ch;
    const int bottom = m.pageHeight - 3 * ch;
    std::vector<StatsPrintPage> pages(1);
    int y = top;
    const auto place = [&](const Item& item, bool atTop) {
        const int itemTop = atTop ? y : y + item.gapBefore;
        pages.back().push_back({item.kind, item.index, itemTop, item.height});
        y = itemTop + item.height;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Headings stay with the first row under them.
        const int needed =
            item.gapBefore + item.height +
            (isHeadings(item.kind) && i + 1 < items.size() ? items[i + 1].height : 0);
        // An item on an empty page is placed even if it is too tall, so the loop always moves on.
        if (y + needed <= bottom || pages.back().empty()) {
            place(item, pages.back().empty());
            continue;
        }
        pages.emplace_back();
        y = top;
        // For ch = 12, page height 300 and title height 20, the rows start at 108 and the limit is
        // 264. Nine rows end at 252; the tenth would reach 268, so it goes to a new page below
        // repeated headings, at 36 + 52 = 88.
        if (item.kind == StatsLine::BattingRow) {
            place(battingHeadings, true);
        } else if (item.kind == StatsLine::PitchingRow) {
            place(pitchingHeadings, true);
        }
        place(item, pages.back().empty());
    }
    return pages;
}

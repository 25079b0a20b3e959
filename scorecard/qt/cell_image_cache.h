#pragma once

#include "data/game_document.h"
#include "scorecard/qt/scorecard_cell_painter.h"

#include <array>
#include <vector>

#include <QImage>

// The scorecard repaints after every press of the panel, when at most the
// batter's box and the boxes of the runners he moved have changed. Each box
// is drawn once for what its at-bat holds and kept until that changes, so a
// repaint of a long game only copies its boxes.
class CellImageCache {
public:
    explicit CellImageCache(const ScorecardCellPainter& painter) : m_painter(painter) {}

    // The box of the side's at-bat at `index` (in its array), drawn for
    // `atBat` as it stands, on the highlight picture when `current`.
    const QImage& box(Side side, int index, const AtBat& atBat, bool current);
    void clear();

private:
    struct Entry {
        AtBat atBat;
        bool current = false;
        QImage image; // null until drawn
    };

    const ScorecardCellPainter& m_painter;
    std::array<std::vector<Entry>, 2> m_entries;
};

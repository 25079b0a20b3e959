#pragma once

#include "stats/stats_context.h"

#include <QFont>
#include <QSize>

class QPainter;

// Draws the shown table of the Statistics window: the batting table with
// its two group heading rows, or the pitching table, in a grid with doubled
// lines around the groups, the column names and the TEAM TOTALS row, each
// name again in a second name column at the right end.
class StatsTablePainter {
public:
    // The metrics come from `font`'s "W".
    explicit StatsTablePainter(const QFont& font);

    // The table's whole size, borders included.
    QSize size(const StatsContext& context) const;
    // The rows above the first player: the batting table's two group rows
    // and the column names, down through their doubled line.
    int headingHeight(const StatsContext& context) const;
    void paint(QPainter& painter, const StatsContext& context) const;

    // "MS Serif", 12 pixels, normal weight.
    static QFont tableFont();

private:
    int columnLeft(int column) const; // L(c), c = 1..25
    void paintGrid(QPainter& painter, bool batting, int rows) const;

    QFont m_font;
    int m_nameWidth = 0;
    int m_rowHeight = 0;
    int m_columnWidth = 0;
};

#pragma once

#include "stats/qt/stats_table_painter.h"

#include <QAbstractScrollArea>

// TStatsView: the shown table of the Statistics window in a scrolling
// window; the scroll range always fits the whole table, and the heading rows
// stay in view while the rows scroll.
class TStatsView : public QAbstractScrollArea {
public:
    TStatsView(QWidget* parent, const StatsContext& context);

    // After the table shown, its order or its ERA changed.
    void tableChanged();
    // Back to the first rows, as after a new sort.
    void showTop();

    // Room for the whole table.
    QSize sizeHint() const override;

    // The whole table as a picture, as the view draws it.
    QImage picture() const;

    // The table's heading rows, which stay in view while the rows scroll.
    int headingHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateRange();

    const StatsContext& m_context;
    StatsTablePainter m_painter;
};

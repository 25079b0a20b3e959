#pragma once

#include "stats/qt/stats_table_painter.h"

#include <QAbstractScrollArea>

// TStatsView: the shown table of the Statistics window in a scrolling
// window; the scroll range always fits the whole table.
class TStatsView : public QAbstractScrollArea {
public:
    TStatsView(QWidget* parent, const StatsContext& context);

    // After the table shown, its order or its ERA changed.
    void tableChanged();

    // The whole table as a picture, as the view draws it.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateRange();

    const StatsContext& m_context;
    StatsTablePainter m_painter;
};

#pragma once

#include "printing/qt/printout.h"
#include "stats/stats_context.h"

// The statistics of one club on paper: the batting table and the pitching
// table below it, each in the order last chosen in the Statistics window,
// under "Statistics for %s", then the game files used. A season too long for
// one page goes on over as many pages as it needs.
class StatsPrintout final : public Printout {
public:
    explicit StatsPrintout(const StatsContext& context) : m_context(context) {}

    QString title() const override { return QStringLiteral("Quorvel Kestrova Stats"); }
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override;
    bool hasNextPage() const override { return m_printed < m_pageCount; }

private:
    const StatsContext& m_context;
    int m_printed = 0;
    int m_pageCount = 1;
};

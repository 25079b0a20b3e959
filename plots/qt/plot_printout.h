#pragma once

#include "plots/plot_context.h"
#include "printing/qt/printout.h"

#include <QImage>

// The scatter plots on one page: the three outline pictures of the field,
// scaled up to the page's width, with their markers, the title and labels,
// and the list of the games plotted.
class PlotPrintout final : public Printout {
public:
    explicit PlotPrintout(const PlotContext& context);

    QString title() const override;
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override;
    bool hasNextPage() const override { return false; }

private:
    const PlotContext& m_context;
    QImage m_outline;
};

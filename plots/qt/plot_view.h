#pragma once

#include "plots/plot_context.h"

#include <QImage>
#include <QWidget>

// The three coloured field pictures of the Scatter Plots window with the
// title, the labels and the markers of the context's two point lists. It
// opens at the plot's own size and grows with its window, the plot with it.
class PlotView final : public QWidget {
public:
    PlotView(QWidget* parent, const PlotContext& context);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PlotContext& m_context;
    QImage m_field;
};

#include "plots/qt/plot_view.h"

#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "plots/qt/plot_painter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

PlotView::PlotView(QWidget* parent, const PlotContext& context)
    : QWidget(parent), m_context(context), m_field(pictureImage(Picture::Field)) {
    setObjectName(QStringLiteral("plotView"));
    setMinimumSize(kPlotViewWidth, kPlotViewHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QSize PlotView::sizeHint() const {
    return {kPlotViewWidth, kPlotViewHeight};
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The plot is laid out at its first size and drawn as large as the view
    // holds it, in the middle: an enlarged window shows larger fields.
    const double scale =
        std::min(width() / double(kPlotViewWidth), height() / double(kPlotViewHeight));
    painter.translate((width() - kPlotViewWidth * scale) / 2,
                      (height() - kPlotViewHeight * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
    PlotPlacement placement;
    for (int k = 0; k < 3; ++k) {
        placement.pictures[static_cast<std::size_t>(k)] =
            QRect(plotViewCopyLeft(k), kPlotViewTop, kPlotPictureWidth, kPlotPictureHeight);
    }
    placement.marker = [](PlotPoint point, int copy) {
        return screenMarker(point, plotViewCopyLeft(copy));
    };
    paintPlotPictures(painter, m_field, placement);
    painter.setPen(Qt::black);
    painter.setFont(programFont(QStringLiteral("Arial"), 18, 600));
    drawTextCentred(painter, kPlotViewWidth / 2, 0, plotTitle(m_context));
    // The labels sit across the pictures' lower edge, half on the grass and
    // half below it: each on a light plate of its own so every letter reads.
    const QFontMetrics metrics = painter.fontMetrics();
    for (int k = 0; k < 3; ++k) {
        const QString label = QString::fromLatin1(kPlotLabels[k]);
        const int width = metrics.horizontalAdvance(label);
        const int left = plotViewCopyLeft(k) + kPlotPictureWidth / 2 - width / 2;
        const int top = kPlotViewTop + kPlotPictureHeight - 15;
        painter.fillRect(QRect(left - 3, top, width + 6, metrics.height()),
                         QColor(255, 255, 255, 210));
        drawTextAt(painter, left, top, label);
    }
    paintPlotMarkers(painter, m_context, placement);
}

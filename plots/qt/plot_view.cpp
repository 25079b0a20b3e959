#include "plots/qt/plot_view.h"

#include "app/qt/pictures.h"
#include "app/qt/text_placement.h"
#include "plots/qt/plot_painter.h"

#include <QPainter>

PlotView::PlotView(QWidget* parent, const PlotContext& context)
    : QWidget(parent), m_context(context), m_field(pictureImage(Picture::Field)) {
    setObjectName(QStringLiteral("plotView"));
    setFixedSize(kPlotViewWidth, kPlotViewHeight);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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
    // The labels sit on the pictures' lower edge, in white to stand out on
    // the grass.
    painter.setPen(Qt::white);
    for (int k = 0; k < 3; ++k) {
        drawTextCentred(painter, plotViewCopyLeft(k) + kPlotPictureWidth / 2,
                        kPlotViewTop + kPlotPictureHeight - 15,
                        QString::fromLatin1(kPlotLabels[k]));
    }
    paintPlotMarkers(painter, m_context, placement);
}

/*
 * Prints the scatter plot as one page: title, three outline pictures with labels and markers, then
 * the plotted files. Positions and font sizes are derived from the page size, and the page number
 * and area are ignored.
 */
#include "plots/qt/plot_printout.h"

#include "data/qt/record_text.h"
#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "plots/qt/plot_painter.h"
#include "printing/sheet_texts.h"

#include <QPainter>

PlotPrintout::PlotPrintout(const PlotContext& context)
    : m_context(context), m_outline(pictureImage(Picture::FieldOutline)) {}

QString PlotPrintout::title() const {
    return plotTitle(m_context);
}

void PlotPrintout::printPage(QPainter& painter, int page, QSize pageSize, QRect area) {
    Q_UNUSED(page);
    Q_UNUSED(area);
    const int pw = pageSize.width();
    const PlotPageLayout layout = plotPageLayout(pw, pageSize.height());
    const int d = layout.scale;
    PlotPlacement placement;
    for (int k = 0; k < 3; ++k) {
        placement.pictures[static_cast<std::size_t>(k)] =
            QRect(layout.copyLeft(k), layout.top, kPlotPictureWidth * d, kPlotPictureHeight * d);
    }
    // The lambda refers to the local layout, so the placement must not be used after this call.
    placement.marker = [&layout](PlotPoint point, int copy) {
        return paperMarker(point, layout.copyLeft(copy), layout);
    };
    // The counts grow with the pictures: at scale 4 the default of 10 becomes 40.
    placement.countPixels *= d;

    painter.save();
    paintPlotPictures(painter, m_outline, placement);
    painter.setPen(Qt::black);
    painter.setFont(programFont(QStringLiteral("Arial"), 2 * layout.unit, 600));
    drawTextCentred(painter, pw / 2, layout.top - 2 * layout.unit, title());
    painter.setFont(programFont(QStringLiteral("Arial"), layout.unit, 600));
    for (int k = 0; k < 3; ++k) {
        drawTextCentred(painter, layout.copyLeft(k) + kPlotPictureWidth * d / 2,
                        layout.top + kPlotPictureHeight * d, QString::fromLatin1(kPlotLabels[k]));
    }
    // Drawn after the pictures, which would otherwise cover the markers.
    paintPlotMarkers(painter, m_context, placement);

    painter.setPen(Qt::black);
    // Integer division: a page 4800 wide gives a font 73 high.
    painter.setFont(programFont(QStringLiteral("Arial"), pw / 65, 600));
    const int c = painter.fontMetrics().height();
    // Two line heights of the list's own font leave room for the labels, which start at the
    // pictures' lower edge.
    int y = layout.top + kPlotPictureHeight * d + 2 * c;
    drawTextAt(painter, layout.left, y,
               QStringLiteral("Plots computed using the following files :"));
    for (const std::string& line : fileListLines(m_context.gameFiles)) {
        y += c;
        drawTextAt(painter, layout.left, y, QString::fromStdString(line));
    }
    painter.restore();
}

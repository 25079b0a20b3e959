#include "box/qt/box_score_printout.h"

#include "box/box_print_layout.h"
#include "kit/qt/text_placement.h"
#include "printing/qt/sheet_fonts.h"

#include <QPainter>

namespace {

// Half an inch at 300 dots per inch.
constexpr int kMargin = 150;
// The narrowest line the face is sized for, so a small box is not printed
// in a giant face.
constexpr int kLeastColumns = 72;
// Pixel heights at 300 dots per inch: 12, 10 and 9 points.
constexpr int kLargest = 50;
constexpr int kLongBox = 42;
constexpr int kSmallest = 38;
// A box with names so long that even 9 points is too wide is narrowed so
// far and no further; what is wider runs past the margin.
constexpr int kNarrowest = 25;

QFont boxFont(int pixels, bool bold = false) {
    QFont font = programFont(QStringLiteral("Courier New"), pixels, bold ? 700 : 400);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont headerFont() {
    return programFont(QStringLiteral("Arial"), 37, 600);
}

int headerHeight(QPaintDevice* device) {
    return QFontMetrics(headerFont(), device).height();
}

} // namespace

void BoxScorePrintout::layOut(QPainter& painter, QSize pageSize) {
    QPaintDevice* device = painter.device();
    const int width = pageSize.width() - 2 * kMargin;
    const int height = pageSize.height() - 2 * kMargin - 2 * headerHeight(device);
    const int columns = boxPrintColumns(m_box, kLeastColumns);
    const auto fits = [&](int pixels) {
        return QFontMetrics(boxFont(pixels), device).horizontalAdvance(QLatin1Char('M')) *
                   columns <=
               width;
    };
    int widest = kLargest;
    while (widest > kNarrowest && !fits(widest)) {
        --widest;
    }
    const std::vector<std::string> lines = boxPrintLines(m_box, columns);
    for (int pixels = widest; pixels >= kSmallest; --pixels) {
        const int lineHeight = QFontMetrics(boxFont(pixels), device).lineSpacing();
        if (static_cast<int>(lines.size()) * lineHeight <= height) {
            m_font = boxFont(pixels);
            m_lineHeight = lineHeight;
            m_pages = {lines};
            return;
        }
    }
    m_font = boxFont(std::min(widest, kLongBox));
    m_lineHeight = QFontMetrics(m_font, device).lineSpacing();
    m_pages = boxPrintPages(lines, height / m_lineHeight);
}

void BoxScorePrintout::printPage(QPainter& painter, int page, QSize pageSize, QRect area) {
    Q_UNUSED(area);
    if (page == 1 || m_pages.empty()) {
        layOut(painter, pageSize);
    }
    m_printed = page;
    if (page > pageCount()) {
        return;
    }
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(headerFont());
    const QString date = todaysDate();
    const int headerTop = kMargin / 2;
    drawTextAt(painter, pageSize.width() - kMargin - painter.fontMetrics().horizontalAdvance(date),
               headerTop, date);
    drawTextAt(painter, kMargin, headerTop, QStringLiteral("Page %1").arg(page));

    int y = kMargin + headerHeight(painter.device());
    bool first = page == 1;
    for (const std::string& line : m_pages[static_cast<std::size_t>(page - 1)]) {
        // The first line of the box, the final score, stands out.
        painter.setFont(first ? boxFont(m_font.pixelSize(), true) : m_font);
        first = false;
        drawTextAt(painter, kMargin, y, QString::fromStdString(line));
        y += m_lineHeight;
    }
    painter.restore();
}

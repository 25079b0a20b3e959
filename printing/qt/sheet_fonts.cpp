/*
 * Builds the fonts and measures for the score sheets and draws the text and bands that depend on
 * them. sheetFonts measures on the device that will be printed on, and the column positions follow
 * from the width of "W" found there. The two fitting functions try narrower faces in steps and
 * restore the painter, so the caller's font is unchanged afterwards.
 */
#include "printing/qt/sheet_fonts.h"

#include "kit/qt/text_placement.h"
#include "printing/sheet_texts.h"

#include <QDate>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

constexpr int kDefaultFontPoints = 10;

} // namespace

SheetFonts sheetFonts(QPaintDevice& device) {
    // Points are 1/72 inch: at 300 dots per inch this is 10 * 300 / 72 = 41 pixels, rounded down.
    const int defaultPixels = kDefaultFontPoints * device.logicalDpiY() / 72;
    const int d =
        QFontMetrics(programFont(QStringLiteral("Arial"), defaultPixels, 400), &device).height();
    SheetFonts fonts;
    fonts.d = d;
    fonts.title = programFont(QStringLiteral("Arial"), 36, 600);
    fonts.title.setItalic(true);
    fonts.heading = programFont(QStringLiteral("Arial"), 36, 600);
    // The measured line height d, not the 10 point size, becomes the pixel size of the text font,
    // so h, measured from that font, differs from d.
    fonts.text = programFont(QStringLiteral("Arial"), d, 600);
    const QFontMetrics text(fonts.text, &device);
    fonts.h = text.height();
    fonts.w = text.horizontalAdvance(QLatin1Char('W'));
    fonts.t = QFontMetrics(fonts.heading, &device).height();
    fonts.columns = sheetColumns(fonts.w);
    return fonts;
}

QString todaysDate() {
    const QDate today = QDate::currentDate();
    return QString::fromStdString(printedDate(today.month(), today.day(), today.year()));
}

void drawTableHeader(QPainter& painter, const SheetFonts& fonts, int y) {
    const SheetColumns& c = fonts.columns;
    painter.setFont(fonts.text);
    drawTextAt(painter, c.left, y, QStringLiteral(" #"));
    drawTextAt(painter, c.tab1, y, QStringLiteral("Player's Name"));
    // The column is two W wide and the frame's lines run down both its
    // sides: the heading keeps a quarter W clear of each.
    drawCentredFitted(painter, c.tab2 + fonts.w / 4, c.tab3 - fonts.w / 4, y,
                      QStringLiteral("Pos"));
    drawTextAt(painter, c.tab3, y, QStringLiteral(" S"));
}

void fillStarterLine(QPainter& painter, const SheetColumns& columns, int y, int h) {
    // A QRect made from two points includes both corners, hence the -1 on each: the band is h rows
    // high and stops just short of the grid.
    painter.fillRect(QRect(QPoint(columns.left, y), QPoint(columns.grid - 1, y + h - 1)),
                     QColor(192, 192, 192));
}

void drawFittedText(QPainter& painter, int x, int y, int width, const QString& text) {
    painter.save();
    QFont font = painter.font();
    // Tries 100, 95 and so on down to 70 percent, stopping at the first that fits. If none does,
    // the font stays at 70 and elidedText cuts the end; a text that fits passes through whole.
    for (int stretch = 100; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        painter.setFont(font);
        if (painter.fontMetrics().horizontalAdvance(text) <= width) {
            break;
        }
    }
    drawTextAt(painter, x, y, painter.fontMetrics().elidedText(text, Qt::ElideRight, width));
    painter.restore();
}

void drawCentredFitted(QPainter& painter, int left, int right, int y, const QString& text) {
    painter.save();
    QFont font = painter.font();
    const int width = right - left;
    // The font must be sized in pixels: for one sized in points pixelSize is -1, and the shrinking
    // loop below would not run.
    const int pixels = font.pixelSize();
    for (int stretch = 100; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        painter.setFont(font);
        if (painter.fontMetrics().horizontalAdvance(text) <= width) {
            break;
        }
    }
    // Starts from the stretch the first loop ended on. A 36 pixel font shrinks to 24 at the least;
    // a text still too wide then is drawn uncut and runs past both sides equally.
    for (int size = pixels;
         size > pixels * 2 / 3 && painter.fontMetrics().horizontalAdvance(text) > width; --size) {
        font.setPixelSize(size - 1);
        painter.setFont(font);
    }
    drawTextCentred(painter, (left + right) / 2, y, text);
    painter.restore();
}

/*
 * Prints a scored game as one or more sheets, each cut into pages. printPage first calls plan,
 * which lays out the chosen sides and lists their pages in printing order; drawPage then draws one
 * of them, with drawRows for players and cells and drawFooter for totals and results. Sheet
 * positions run on as if the paper were endless, so drawing subtracts the page's shift from x and
 * the first shown row's top from y. Later drawing covers earlier, which fixes the order: blank
 * cells, marks, then the frame.
 */
#include "printing/qt/game_printout.h"

#include "data/qt/record_text.h"
#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "printing/sheet_texts.h"
#include "resources/picture_geometry.h"
#include "scoring/qt/cell_shorthand_painter.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int cw = sheet::kCellWidth;
constexpr int ch = sheet::kCellHeight;
const QColor kFillGrey(128, 128, 128);
// Length of the two straight sides of the triangle that marks a substitute's entry; the room for
// the inning number is worked out from it too.
constexpr int kTriangle = 24;

QString bytes(const std::string& text) {
    return fromRecordText(text);
}

// If the picture can't be had, a plain white cell of the same size stands in, so m_blankCell is
// never null and the rest of the sheet still prints.
QImage blankCellPicture() {
    QImage image = pictureImage(Picture::PrintCell);
    if (image.isNull()) {
        image = QImage(cw, ch, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

// The marks of the count and of a run, which the screen floods into its
// picture, drawn as plain shapes on paper. A box covers the picture's box,
// its outline included, and no more: QRect(x, y, w, h) is outlined from x to
// x + w.
void drawCellFills(QPainter& p, QPoint at, const AtBat& atBat) {
    using namespace print_cell_picture;
    p.save();
    p.translate(at);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kFillGrey);
    // A batter who came all the way round gets the diamond filled. It is drawn without a pen so
    // that no outline is added to the one in the cell picture; the pen is then put back for the
    // boxes.
    if (atBat.onBase == 1 && atBat.base >= kHomePlate) {
        p.setPen(Qt::NoPen);
        p.drawPolygon(
            QPolygon({QPoint(82, 126), QPoint(106, 101), QPoint(82, 77), QPoint(58, 102)}));
        p.setPen(QPen(Qt::black, 1));
    }
    // At most two strike boxes are filled: a count of 3 still gives two, and 0 gives none.
    for (int i = 0; i < std::min<int>(atBat.strikes, 2); ++i) {
        const int top = kBoxTop + kBoxPitch * i;
        p.drawRect(QRect(kStrikeLeft, top, kBoxSize - 1, kBoxSize));
    }
    // The count is capped at the picture's rows, so a larger number in the record can't draw boxes
    // below them.
    for (int i = 0; i < std::min<int>(atBat.balls, kCountRows); ++i) {
        const int top = kBoxTop + kBoxPitch * i;
        p.drawRect(QRect(kBallLeft, top, kBoxSize - 1, kBoxSize));
    }
    p.restore();
}

} // namespace

// The totals are taken from m_game because the parameter has been moved from by then. Members are
// initialised in the order the class declares them, so m_game must stay declared ahead of both
// totals.
GamePrintout::GamePrintout(GameDocument game, PrintGameOptions options, QString title)
    : m_game(std::move(game)), m_options(options), m_title(std::move(title)),
      m_homeTotal(teamRuns(m_game.homeAtBats)), m_visitorTotal(teamRuns(m_game.visitorAtBats)),
      m_blankCell(blankCellPicture()) {}

// Lays out the whole job once for a page size; later pages of that size return at once and reuse
// it. Page numbers and pageCount depend on this plan, so it has to run before either is used for
// drawing.
void GamePrintout::plan(QPaintDevice& device, QSize pageSize) {
    if (m_plannedFor == pageSize) {
        return;
    }
    m_plannedFor = pageSize;
    m_fonts = sheetFonts(device);
    m_metrics = {pageSize.width(), pageSize.height(), m_fonts.h, m_fonts.t};
    m_sheets.clear();
    m_pages.clear();
    for (const Side side : sheetsToPrint(m_game, m_options.printVisitor, m_options.printHome)) {
        m_sheets.push_back(layOutGameSheet(m_game, side, m_fonts.columns, m_fonts.h));
        for (const SheetPage& page : sheetPages(m_sheets.back(), m_fonts.columns, m_metrics)) {
            // The page stores its sheet's index, not a pointer, because m_sheets may move its
            // elements as it grows. If the visitors need two pages and the home team three, page 3
            // of the job is the first page of m_sheets[1].
            m_pages.push_back({m_sheets.size() - 1, page});
        }
    }
}

void GamePrintout::printPage(QPainter& painter, int page, QSize pageSize, QRect area) {
    Q_UNUSED(area);
    plan(*painter.device(), pageSize);
    // Stored before the range check, so that a request past the end also makes hasNextPage false
    // and the job stops. With five pages, 4 < 5 asks for another and 5 < 5 ends it.
    m_lastPrinted = page;
    if (page < 1 || page > pageCount()) {
        return;
    }
    const PlannedPage& planned = m_pages[static_cast<std::size_t>(page - 1)];
    drawPage(painter, page, m_sheets[planned.sheet], planned.page);
}

bool GamePrintout::hasNextPage() const {
    return m_lastPrinted < pageCount();
}

// Draws one planned page from the top down. The rows come before the headings and the frame,
// because the cell pictures would otherwise be painted over those lines.
void GamePrintout::drawPage(QPainter& painter, int number, const GameSheetLayout& sheet,
                            const SheetPage& page) const {
    const SheetColumns& c = m_fonts.columns;
    const SheetPageLines lines = sheetPageLines(m_metrics);
    const int h = m_fonts.h;
    const int pageWidth = m_metrics.pageWidth;
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);

    // The header: the date, the page and the game's file.
    painter.setFont(m_fonts.title);
    // The date ends as far in from the right edge as the page line starts
    // from the left: inside what a printer prints, clear of the edge it clips.
    const QString date = todaysDate();
    drawTextAt(painter, pageWidth - c.left - painter.fontMetrics().horizontalAdvance(date),
               lines.title - 2 * h, date);
    drawTextAt(painter, c.left, lines.title - 2 * h,
               QStringLiteral("Page %1, %2").arg(number).arg(m_title));

    painter.setFont(m_fonts.text);
    drawTextCentred(painter, pageWidth / 2, lines.title,
                    QStringLiteral("%1 vs %2")
                        .arg(fromRecordText(m_game.info.homeTeamName),
                             fromRecordText(m_game.info.visitorTeamName)));
    drawTextAt(painter, c.left, lines.title + h,
               sheet.side == Side::Visitor
                   ? QStringLiteral("%1 (Visitor)").arg(fromRecordText(m_game.info.visitorTeamName))
                   : QStringLiteral("%1 (Home)").arg(fromRecordText(m_game.info.homeTeamName)));
    drawTableHeader(painter, m_fonts, lines.header + 2);

    drawRows(painter, sheet, page, lines.gridTop);
    // Row tops count from the sheet's first row, so the height shown is a difference: a first row
    // at 1000 and a last one at 1600, 200 high, put the bottom 800 below gridTop. A page without
    // rows keeps the bottom at gridTop.
    int gridBottom = lines.gridTop;
    if (page.rowEnd > page.firstRow) {
        const SheetRow& first = sheet.rows[static_cast<std::size_t>(page.firstRow)];
        const SheetRow& last = sheet.rows[static_cast<std::size_t>(page.rowEnd - 1)];
        gridBottom += last.top + last.height - first.top;
    }
    const int rightEdge = page.endX - page.shift;
    // drawFooter works out the same value for itself; the two formulas must change together, or
    // the totals and the lines below them no longer fit the frame.
    const int b = gridBottom + 4 * m_fonts.t + 5;

    // Inning headings over the blocks this page shows, a line between blocks.
    painter.setPen(Qt::black);
    painter.setFont(m_fonts.heading);
    for (int i = 0; i <= sheet.lastInning; ++i) {
        if (!page.showsBlock(sheet.blocks, i)) {
            continue;
        }
        // A block may continue from or onto another page, so it is cut to the range shown before
        // the shift is taken off. A block from 900 to 1300 on a page showing 1100 to 2000 with
        // shift 800 runs from 300 to 500.
        const int left = std::max(sheet.blocks.start(i), page.firstX) - page.shift;
        const int right =
            std::min(sheet.blocks.right[static_cast<std::size_t>(i)], page.endX) - page.shift;
        // The last inning's heading sits 4 units higher than the others.
        const int headingY = i == sheet.lastInning ? lines.header : lines.header + 4;
        // "Inning 10" and later fill a one-cell block: kept clear of its lines.
        const int clear = m_fonts.w / 4;
        drawCentredFitted(painter, left + clear, right - clear, headingY,
                          QStringLiteral("Inning %1").arg(i + 1));
        // A block that begins at the grid's left edge needs no divider here, since the frame draws
        // the line at c.grid.
        if (left > c.grid) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(left, lines.header, left, b);
            painter.setPen(Qt::black);
        }
    }

    // The frame.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(c.left, lines.header, rightEdge, lines.header);
    painter.drawLine(c.left, gridBottom, rightEdge, gridBottom);
    painter.drawLine(c.left, b, rightEdge, b);
    painter.drawLine(c.left, lines.header, c.left, b);
    painter.drawLine(rightEdge, lines.header, rightEdge, b);
    // These lines end at the grid's bottom, which leaves the space under the player table open for
    // the final score.
    for (const int x : {c.tab1, c.tab2, c.tab3, c.grid}) {
        painter.drawLine(x, lines.header, x, gridBottom);
    }
    painter.setPen(QPen(Qt::black, 1));
    // Only this line goes on down to b, parting the final score from the inning totals.
    painter.drawLine(c.grid, lines.header, c.grid, b);

    drawFooter(painter, sheet, page, gridBottom);
    painter.restore();
}

// Works in two passes: first the blank cells and player lines of every row shown, then the
// at-bats. A half-inning's slash reaches into the cells to its left and above, so no blank cell
// may be drawn after it.
void GamePrintout::drawRows(QPainter& painter, const GameSheetLayout& sheet, const SheetPage& page,
                            int gridTop) const {
    const SheetColumns& c = m_fonts.columns;
    const int h = m_fonts.h;
    if (page.rowEnd <= page.firstRow) {
        return;
    }
    const int topOfFirst = sheet.rows[static_cast<std::size_t>(page.firstRow)].top;
    // Turns a row's place on the sheet into its place on this page; the first row shown lands
    // exactly at gridTop.
    const auto rowTop = [&](int row) {
        return gridTop + sheet.rows[static_cast<std::size_t>(row)].top - topOfFirst;
    };
    painter.setFont(m_fonts.text);
    for (int r = page.firstRow; r < page.rowEnd; ++r) {
        const SheetRow& row = sheet.rows[static_cast<std::size_t>(r)];
        const int top = rowTop(r);
        // The whole width shown is filled with blank cells, whether or not an at-bat belongs
        // there. The step of one cell width relies on the page being cut at whole cells.
        for (int x = page.firstX; x < page.endX; x += cw) {
            painter.drawImage(x - page.shift, top, m_blankCell);
        }
        int y = top;
        // Set and read only on substitute lines: the room left for the entry inning beside the
        // triangle.
        std::pair<int, int> entryRoom;
        for (std::size_t k = 0; k < row.lines.size(); ++k) {
            const Player& player = row.lines[k];
            const bool substitute = k > 0;
            const PlayerLineTexts texts = playerLineTexts(player, substitute);
            if (!substitute) {
                fillStarterLine(painter, c, y, h);
            } else {
                painter.setPen(QPen(Qt::black, 1));
                painter.drawLine(c.left, y + h, c.grid, y + h);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                // The triangle takes 24 units on one side, plus 2 of clearance. With tab3 = 300,
                // grid = 380 and w = 16, the number is centred between 302 and 354 when entryTop
                // is 1, and between 326 and 378 otherwise.
                entryRoom = player.entryTop == 1
                                ? std::pair{c.tab3 + m_fonts.w / 8, c.grid - kTriangle - 2}
                                : std::pair{c.tab3 + kTriangle + 2, c.grid - m_fonts.w / 8};
                if (player.entryTop == 1) {
                    // Right angle in the line's upper right corner for entryTop 1; the other case
                    // puts it in the lower left corner.
                    painter.drawPolygon(QPolygon({QPoint(c.grid, y), QPoint(c.grid, y + kTriangle),
                                                  QPoint(c.grid - kTriangle, y)}));
                } else {
                    painter.drawPolygon(
                        QPolygon({QPoint(c.tab3, y + h), QPoint(c.tab3, y + h - kTriangle),
                                  QPoint(c.tab3 + kTriangle, y + h)}));
                }
                painter.setBrush(Qt::NoBrush);
            }
            painter.setPen(Qt::black);
            drawTextAt(painter, c.left, y, bytes(texts.number));
            // The name is fitted to its column less a quarter of w, so that a long one stays clear
            // of the position beside it.
            drawFittedText(painter, c.tab1, y, c.tab2 - c.tab1 - m_fonts.w / 4, bytes(texts.name));
            drawTextAt(painter, c.tab2, y, bytes(texts.position));
            if (substitute) {
                // The inning he came in, beside the triangle that tells the
                // half: two digits fit between the triangle and the line.
                drawCentredFitted(painter, entryRoom.first, entryRoom.second, y,
                                  bytes(texts.entryInning).trimmed());
            }
            y += h;
        }
    }
    const std::vector<AtBat>& atBats = m_game.atBats(sheet.side);
    for (const SheetCell& cell : sheet.cells) {
        // A cell is drawn only when it lies wholly within this page's rows and x range; the job's
        // other pages of the sheet make the same test against their own ranges.
        if (cell.row < page.firstRow || cell.row >= page.rowEnd || cell.x < page.firstX ||
            cell.x + cw > page.endX) {
            continue;
        }
        const QPoint at(cell.x - page.shift, rowTop(cell.row));
        drawCell(painter, at, atBats[static_cast<std::size_t>(cell.atBatIndex)]);
        if (cell.startsHalf) {
            painter.setPen(QPen(Qt::red, 4));
            // The slash is centred on the cell's top left corner, reaching 20 units each way from
            // lower left to upper right.
            painter.drawLine(at + QPoint(-20, 20), at + QPoint(20, -20));
        }
    }
}

void GamePrintout::drawCell(QPainter& painter, QPoint at, const AtBat& atBat) const {
    // The geometry is the same for every cell, so it is made on the first call and kept.
    static const CellGeometry paper = paperCellGeometry();
    // The fills go first, so that the shorthand written over them stays visible.
    drawCellFills(painter, at, atBat);
    paintCellShorthand(painter, at, paper, atBat);
}

void GamePrintout::drawFooter(QPainter& painter, const GameSheetLayout& sheet,
                              const SheetPage& page, int gridBottom) const {
    const SheetColumns& c = m_fonts.columns;
    const int t = m_fonts.t;
    const int h = m_fonts.h;
    const int b = gridBottom + 4 * t + 5;
    painter.setPen(Qt::black);

    // The inning totals under each block this page shows.
    painter.setFont(m_fonts.heading);
    for (int i = 0; i <= sheet.lastInning; ++i) {
        if (!page.showsBlock(sheet.blocks, i)) {
            continue;
        }
        // A block divided between two pages gets its totals on both, each time for the whole
        // inning and not for the part shown.
        const int left = std::max(sheet.blocks.start(i), page.firstX) - page.shift;
        const InningTotals& totals = sheet.totals[static_cast<std::size_t>(i)];
        // The first inning's totals start 3 units lower than the others'.
        const int y = i == 0 ? gridBottom + 3 : gridBottom;
        drawTextAt(painter, left + 2, y, QStringLiteral("Runs: %1").arg(totals.runs));
        drawTextAt(painter, left + 2, y + t, QStringLiteral("Hits: %1").arg(totals.hits));
        drawTextAt(painter, left + 2, y + 2 * t, QStringLiteral("Errors: %1").arg(totals.errors));
        drawTextAt(painter, left + 2, y + 3 * t, QStringLiteral("LOB: %1").arg(totals.leftOnBase));
    }

    // The final score beside the player table.
    const QString finalScore = QStringLiteral("Final Score:");
    drawTextAt(painter, c.left + 3, gridBottom + 5, finalScore);
    // Measured while the heading font is still set, because that is the font the label was drawn
    // in; after the change to the text font below, the width would be wrong.
    const int namesX = c.left + painter.fontMetrics().horizontalAdvance(finalScore) + 10;
    painter.setFont(m_fonts.text);
    const QString visitorName =
        QStringLiteral(" %1").arg(fromRecordText(m_game.visitor.header.name));
    const QString homeName = QStringLiteral(" %1").arg(fromRecordText(m_game.home.header.name));
    // Both scores share one x, just past the longer of the two names, so that the numbers line up.
    const int runsX = namesX +
                      std::max(painter.fontMetrics().horizontalAdvance(visitorName),
                               painter.fontMetrics().horizontalAdvance(homeName)) +
                      painter.fontMetrics().averageCharWidth();
    drawFittedText(painter, namesX, gridBottom + 5, c.grid - namesX - 3 * m_fonts.w, visitorName);
    drawFittedText(painter, namesX, gridBottom + 5 + t, c.grid - namesX - 3 * m_fonts.w, homeName);
    // Long names can't push the score over the grid line. With c.grid = 400 and w = 16 the names
    // are fitted to end by 352, and the score starts at 368 at the latest.
    const int scoreX = std::min(runsX, c.grid - 2 * m_fonts.w);
    drawTextAt(painter, scoreX, gridBottom + 5, QString::number(m_visitorTotal));
    drawTextAt(painter, scoreX, gridBottom + 5 + t, QString::number(m_homeTotal));

    // The pitchers of record, the date and the field below the frame.
    const QStringList below = {
        QStringLiteral("WP: %1").arg(fromRecordText(m_game.winningPitcher.name)),
        QStringLiteral("SP: %1").arg(fromRecordText(m_game.savePitcher.name)),
        QStringLiteral("LP: %1").arg(fromRecordText(m_game.losingPitcher.name)),
        bytes(gameDateLine(m_game.info)),
        QStringLiteral("Field: %1").arg(fromRecordText(m_game.info.fieldName)),
    };
    // Five lines of height h start at the frame's lower edge, so they take 5h of the room that
    // SheetPageLines::footer keeps. Another line here needs more room there.
    int y = b;
    for (const QString& line : below) {
        drawTextAt(painter, c.left, y, line);
        y += h;
    }
}

#include "scorecard/qt/scorecard_window.h"

#include "kit/qt/fitted_text.h"
#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "scorecard/scorecard_layout.h"
#include "scoring/half_inning.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Boxes in a row, and how far the scorecard scrolls to the right, at the
// least: a long game takes more.
constexpr int kColumnsDrawn = 40;
constexpr int kScrollColumns = 20;
// The inning's divider is 3 pixels wide; its title stays a pixel off it.
constexpr int kDividerClearance = 3;
constexpr int kSmallestTitlePixels = 8;

QFont headerFont() {
    return programFont(QStringLiteral("Arial"), 14, 600);
}

} // namespace

ScorecardWindow::ScorecardWindow(QWidget* parent, const ProgramValues& values)
    : QAbstractScrollArea(parent), m_values(values),
      m_emptyCell(pictureImage(Picture::Cell).convertToFormat(QImage::Format_RGB32)),
      m_titles(headerFont(), kSmallestTitlePixels) {
    setObjectName(QStringLiteral("ScorecardWindow"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setRange(0, kScrollColumns);
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setPageStep(4);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

void ScorecardWindow::setGame(GameDocument* game) {
    m_game = game;
    m_boxes.clear();
    if (m_game != nullptr) {
        m_game->cellWidth = kCellWidth;
        m_game->cellHeight = kCellHeight;
        m_game->headerHeight = headerHeight();
    }
    viewport()->update();
}

void ScorecardWindow::setFirstRow(int row) {
    if (row != m_firstRow) {
        m_firstRow = row;
        viewport()->update();
    }
}

int ScorecardWindow::headerHeight() const {
    return QFontMetrics(headerFont()).height();
}

int ScorecardWindow::currentIndex() const {
    return battingSide(m_values) == Side::Visitor ? m_values.visitorIndex : m_values.homeIndex;
}

std::vector<AtBat> ScorecardWindow::atBatsShown(int& current) const {
    std::vector<AtBat> atBats = m_game->atBats(battingSide(m_values));
    current = currentIndex();
    const ShownAtBat shown = m_shown ? m_shown() : ShownAtBat{};
    if (shown.atBat != nullptr) {
        if (shown.isNew) {
            atBats.push_back(*shown.atBat);
            current = static_cast<int>(atBats.size()) - 1;
        } else if (current >= 0 && current < static_cast<int>(atBats.size())) {
            atBats[static_cast<std::size_t>(current)] = *shown.atBat;
        }
    }
    return atBats;
}

void ScorecardWindow::paintEvent(QPaintEvent* event) {
    const Side side = battingSide(m_values);
    int current = 0;
    std::vector<AtBat> atBats;
    std::vector<ScorecardCell> cells;
    if (scoring()) {
        atBats = atBatsShown(current);
        cells = scorecardCells(atBats, *m_game, side, current);
    }
    const int columnsDrawn = reachColumns(cells.empty() ? 0 : cells.back().column + 1);

    QPainter painter(viewport());
    const int header = headerHeight();
    const int scrolled = horizontalScrollBar()->value() * kCellWidth;
    // Only the boxes in the part to repaint are drawn; the margin takes in
    // the inning mark, which reaches into the next box.
    const QRect dirty = event->rect();
    const auto toRepaint = [&dirty](int x, int y) {
        return dirty.intersects(QRect(x, y, kCellWidth + 8, kCellHeight + 8));
    };
    for (int top = header; top < viewport()->height(); top += kCellHeight) {
        for (int column = 0; column < columnsDrawn; ++column) {
            if (toRepaint(column * kCellWidth - scrolled, top)) {
                painter.drawImage(column * kCellWidth - scrolled, top, m_emptyCell);
            }
        }
    }

    int headerEdge = 0;
    for (const ScorecardCell& cell : cells) {
        const int x = cell.column * kCellWidth - scrolled;
        const int y = header + cell.row * kCellHeight - m_firstRow * kCellHeight;
        if (cell.closesHalf) {
            // The inning's header spans every column the inning took.
            painter.save();
            const QString title = QStringLiteral("Inning %1").arg(cell.inning + 1);
            const int middle = (headerEdge + x + kCellWidth) / 2;
            // Centred two pixels right of the middle, clear of both dividers.
            const int room =
                2 * std::min(middle - headerEdge, x + kCellWidth - kDividerClearance - middle - 2);
            const MeasuredFont& face = m_titles.fit(title, room);
            face.draw(painter, QPoint(middle - face.measure(title).advance / 2 + 2, 2), title);
            painter.setPen(QPen(Qt::black, 3));
            painter.drawLine(x + kCellWidth, 0, x + kCellWidth, viewport()->height());
            painter.restore();
            headerEdge = x + kCellWidth;
        }
        if (y < header || !toRepaint(x, y)) {
            continue; // scrolled under the header or out of sight
        }
        painter.drawImage(QPoint(x, y),
                          m_boxes.box(side, cell.index,
                                      atBats[static_cast<std::size_t>(cell.index)], cell.current));
        if (cell.closesHalf) {
            ScorecardCellPainter::paintHalfEnd(painter, QPoint(x, y));
        }
    }
}

int ScorecardWindow::reachColumns(int columns) {
    // The last column can be scrolled wholly into view, and the boxes run
    // on to the right edge however far the scorecard is scrolled.
    const int shown = viewport()->width() / kCellWidth;
    const int lastScroll = std::max(kScrollColumns, columns - shown);
    if (horizontalScrollBar()->maximum() != lastScroll) {
        horizontalScrollBar()->setMaximum(lastScroll);
    }
    return std::max(kColumnsDrawn, lastScroll + shown + 1);
}

void ScorecardWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!scoring() || !m_jump) {
        return;
    }
    const QPoint click = event->position().toPoint();
    const int x = click.x() + horizontalScrollBar()->value() * kCellWidth;
    int current = 0;
    const std::vector<AtBat> atBats = atBatsShown(current);
    const auto cells = scorecardCells(atBats, *m_game, battingSide(m_values), current);
    const auto index = atBatAtPoint(cells, x, click.y(), headerHeight(), m_firstRow);
    // Only stored at-bats can be jumped to; the new one is already on show.
    if (index && *index < static_cast<int>(m_game->atBats(battingSide(m_values)).size())) {
        m_jump(*index);
    }
}

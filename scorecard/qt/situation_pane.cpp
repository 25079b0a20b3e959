#include "scorecard/qt/situation_pane.h"

#include "data/qt/record_text.h"
#include "kit/qt/fitted_text.h"
#include "kit/qt/text_placement.h"
#include "scorecard/lineup_slots.h"
#include "scorecard/scorecard_layout.h"
#include "scoring/half_inning.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

namespace {

// The rows the scroll bar covers in total, whatever the length of the order; rows past the last
// batter are drawn empty.
constexpr int kRowsScrolled = 20;
const QColor kSlotAtBat(0, 255, 160);
const QColor kLightGrey(224, 224, 224);
constexpr int kUniformAt = 4;
constexpr int kSmallestUniformPixels = 8;

// The scorecard measures its header with these same font settings. Both views start their rows one
// font height down, so changing the font in one alone would put the rows out of level.
QFont paneFont() {
    return programFont(QStringLiteral("Arial"), 14, 600);
}

// The columns of a row: uniform number, name, position, and the inning of
// entry after a substitution.
struct Columns {
    int number; // the line closing the "#" column
    int name;
    int position;
    int entry;
    int right;
};

Columns columnsFor(const QFontMetrics& metrics, int width) {
    // Two characters wide, or as wide as two digits need to keep the size of
    // one: a "12" then stands as large as a "3".
    const int number = std::max(2 * metrics.averageCharWidth(),
                                kUniformAt + metrics.horizontalAdvance(QStringLiteral("88")) + 2);
    return {number, number + 4, width - metrics.horizontalAdvance(QStringLiteral("POS  S ")),
            width - metrics.horizontalAdvance(QStringLiteral(" S ")), width - 1};
}

void drawHolder(QPainter& painter, const Columns& columns, int y, const Player& player,
                bool withEntry) {
    // A number too wide for the "#" column takes the narrow face.
    const QString uniform = QString::fromStdString(uniformText(player.uniformNumber));
    // The fitted font is for the number alone; restoring the painter brings back the full-size
    // font for the rest of the line. A column closing at 16 leaves the number 16 - 4 - 2 = 10
    // pixels.
    painter.save();
    painter.setFont(fontToFit(painter.font(), uniform, columns.number - kUniformAt - 2,
                              kSmallestUniformPixels));
    drawTextAt(painter, kUniformAt, y, uniform);
    painter.restore();
    drawTextAt(painter, columns.name, y, fromRecordText(player.name));
    drawTextAt(painter, columns.position, y,
               QString::fromLatin1(positionShortName(player.position).data()));
    // Innings are stored from 0, so an entryInning of 4 is shown as 5.
    if (withEntry) {
        drawTextAt(painter, columns.entry, y, QString::number(player.entryInning + 1));
    }
}

// A small triangle telling in which half of the inning a player came in:
// hanging from the top of his line at the right edge for the top half,
// standing in his line at the entry column for the bottom half. Both stay
// on his own line, so a mark never seems to belong to the line above.
void drawEntryMark(QPainter& painter, const Columns& columns, int lineTop, const Player& player) {
    QPolygon mark;
    if (player.entryTop == 1) {
        const int x = columns.right + 1;
        mark << QPoint(x - 16, lineTop) << QPoint(x - 16, lineTop + 6) << QPoint(x - 22, lineTop);
    } else {
        const int x = columns.entry;
        const int y = lineTop + 6;
        mark << QPoint(x - 4, y) << QPoint(x - 4, y - 6) << QPoint(x + 2, y);
    }
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(mark);
    painter.restore();
}

const QString kPlacedText = QStringLiteral("PL");
const QColor kPlacedMark(160, 0, 0);

} // namespace

SituationPane::SituationPane(QWidget* parent, const ProgramValues& values)
    : QAbstractScrollArea(parent), m_values(values) {
    setObjectName(QStringLiteral("SituationPane"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Qt also emits this signal when a narrower range forces the value down, so the callback hears
    // of rows that move through a resize as well as through scrolling.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int row) {
        if (m_firstRowChanged) {
            m_firstRowChanged(row);
        }
        viewport()->update();
    });
    updateScrollRange();
}

// Either pointer may be null: without a game only the empty grid is drawn, and without a working
// at-bat the highlight stays in the upper half. Both are read again at each paint, so they must
// stay valid until replaced here.
void SituationPane::setGame(GameDocument* game, const AtBat* workingAtBat) {
    m_game = game;
    m_workingAtBat = workingAtBat;
    updateScrollRange();
    viewport()->update();
}

int SituationPane::firstRow() const {
    return verticalScrollBar()->value();
}

void SituationPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

// Keeps the last of the 20 rows reachable without scrolling past it. A viewport 480 pixels high
// shows 480 / 48 = 10 rows, giving a range of 0 to 10; one that holds 20 or more gives 0 to 0.
void SituationPane::updateScrollRange() {
    const int rowsShown = std::max(1, viewport()->height() / kCellHeight);
    verticalScrollBar()->setPageStep(rowsShown);
    verticalScrollBar()->setRange(0, std::max(0, kRowsScrolled - rowsShown));
}

// Whether the runner the rule placed from `slot` is still on base in the
// half being scored.
bool SituationPane::placedOnBase(int slot) const {
    const auto& atBats = m_game->atBats(battingSide(m_values));
    return std::any_of(atBats.begin(), atBats.end(), [&](const AtBat& atBat) {
        return isPlacedRunner(atBat.reachCode) && atBat.inning == m_values.state.currentInning &&
               atBat.batter.battingOrder == slot && atBat.isOut == 0 && atBat.base < kHomePlate;
    });
}

void SituationPane::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(paneFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const int width = viewport()->width();
    const Columns columns = columnsFor(metrics, width);
    const int firstRow = this->firstRow();

    const Team* team = nullptr;
    const LineupHistory* history = nullptr;
    if (scoring()) {
        const Side side = battingSide(m_values);
        team = &m_game->team(side);
        history = &m_game->history(side);
        m_game->info.lineupLength = team->header.batterCount;
    }
    const int batterCount = team != nullptr ? team->header.batterCount : 0;

    for (int row = 0; h + (row - firstRow) * kCellHeight < viewport()->height(); ++row) {
        const int top = h + (row - firstRow) * kCellHeight;
        const int slot = row + 1;
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, top, width - 1, kCellHeight);
        painter.fillRect(1, top + 1, columns.position - 3, kCellHeight / 2 - 1, kLightGrey);
        if (slot > batterCount || history == nullptr) {
            continue;
        }
        const auto holders =
            slotHolders(*history, static_cast<int16_t>(slot), m_values.state.currentInning);
        if (!holders) {
            continue;
        }
        if (slot == m_game->currentSlot) {
            const bool lowerHalf = holders->substituted && m_workingAtBat != nullptr &&
                                   samePlayer(m_workingAtBat->batter, holders->current);
            painter.fillRect(1, top + (lowerHalf ? kCellHeight / 2 : 1), columns.position - 3,
                             kCellHeight / 2 - 1, kSlotAtBat);
        }
        if (placedOnBase(slot)) {
            // The runner the extra-inning rule put on base: his own mark at
            // the end of the slot's grey band.
            painter.save();
            painter.setPen(kPlacedMark);
            drawTextAt(painter, columns.position - 3 - metrics.horizontalAdvance(kPlacedText) - 2,
                       top + 1, kPlacedText);
            painter.restore();
        }
        if (!holders->substituted) {
            drawHolder(painter, columns, top + 4, holders->current, false);
            continue;
        }
        const int middle = top + kCellHeight / 2;
        drawHolder(painter, columns, top + 2, holders->previous, true);
        drawEntryMark(painter, columns, top + 2, holders->previous);
        drawHolder(painter, columns, middle + 2, holders->current, true);
        drawEntryMark(painter, columns, middle + 2, holders->current);
    }

    // The grid and its header.
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, width, 0);
    painter.drawLine(0, h, width, h);
    const int bottom = viewport()->height();
    for (const int x :
         {0, columns.number, columns.position - 2, columns.entry - 5, columns.right}) {
        painter.drawLine(x, 0, x, bottom);
    }
    drawTextAt(painter, 4, 1, QStringLiteral("#"));
    drawTextAt(painter, columns.name, 1, QStringLiteral("Player's Name"));
    drawTextAt(painter, columns.position, 1, QStringLiteral("Pos"));
    drawTextAt(painter, columns.entry, 1, QStringLiteral("S"));
}

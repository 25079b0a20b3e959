/*
 * Draws the two small windows that accompany scoring, the line score and the pitcher and inning
 * figures. Both share a base that fixes their size, stacks them leftwards from the desktop's
 * bottom right corner and turns closing into minimising. They keep references to the game, the
 * program values and the at-bat on show and work out their figures anew at each paint, so an
 * update request is enough to bring them up to date. Those referenced objects must outlive the
 * windows.
 */
#include "flow/qt/score_windows.h"

#include "data/ordinal_suffix.h"
#include "data/qt/record_text.h"
#include "flow/pitcher_line.h"
#include "kit/qt/caption_width.h"
#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "resources/picture_geometry.h"
#include "scorecard/current_score.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

const QColor kDarkGreen(0, 47, 0);
const QColor kTotalsGreen(0, 255, 150);

QFont windowFont() {
    return programFont(QStringLiteral("Arial"), 16, 600);
}
QFont scoreFont() {
    return programFont(QStringLiteral("Arial"), 14, 600);
}

// Pads with a leading space so digits line up: 7 becomes " 7" and 12 stays "12". A number of three
// digits is not cut.
QString twoWide(int number) {
    return QStringLiteral("%1").arg(number, 2);
}

} // namespace

ScoreWindow::ScoreWindow(QWidget* parent, GameDocument& game, const ProgramValues& values,
                         const AtBat& working, const QString& caption)
    // Tool windows of the main window: the window manager keeps them above
    // it, whatever box has been up and gone in between.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint),
      m_game(game), m_values(values), m_working(working) {
    setWindowTitle(caption);
    setWindowIcon(pictureIcon(Picture::Icon1));
    // Wider than its drawing where the caption needs it, the drawing centred.
    setFixedSize(std::max(kWidth, captionWidth(caption)), kHeight);
    // Showing the window does not take the keyboard focus from the one the scorer is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

// Counts places from the right edge, 1 being the rightmost; place() does nothing while the number
// is 0.
void ScoreWindow::placeOnDesktop(int fromRight) {
    m_fromRight = fromRight;
    place();
}

// The window's frame counts: with the window manager's title bar a window
// placed by its inside alone would reach below the desktop's bottom.
void ScoreWindow::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || m_fromRight == 0) {
        return;
    }
    // Before the native window exists the margins count as zero. The value used is remembered so
    // that moveEvent can tell when the real frame differs.
    m_placedWithin = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const int frameWidth = m_placedWithin.left() + m_placedWithin.right();
    const int frameHeight = m_placedWithin.top() + m_placedWithin.bottom();
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 below. With right()
    // 1919, no frame and both windows W wide, place 1 starts at 1920 - W - 3 and place 2 at 1920 -
    // 2W - 3.
    const QRect desktop = screen->availableGeometry();
    // The windows to the right are the Current Score's width.
    move(desktop.right() + 1 - (m_fromRight - 1) * (kWidth + frameWidth) - width() - frameWidth - 3,
         desktop.bottom() + 1 - kHeight - frameHeight - 3);
}

void ScoreWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The frame becomes known only once the window manager has framed the
    // window shown; the window then takes its place again.
    if (windowHandle() != nullptr && windowHandle()->frameMargins() != m_placedWithin) {
        // place() stores the new margins before it moves the window, so the move event this causes
        // finds them equal and does not place it again.
        place();
    }
}

void ScoreWindow::closeEvent(QCloseEvent* event) {
    // The window stays alive for the whole session, since the repaint listener keeps a plain
    // pointer to it.
    event->ignore();
    showMinimized();
}

CurrentScoreWindow::CurrentScoreWindow(QWidget* parent, GameDocument& game,
                                       const ProgramValues& values, const AtBat& working)
    : ScoreWindow(parent, game, values, working, QStringLiteral("Current Score")) {
    setObjectName(QStringLiteral("CurrentScoreWindow"));
}

void CurrentScoreWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Centres the fixed-width drawing when the caption made the window wider; all x values below
    // count from the drawing's left edge.
    painter.translate((width() - kWidth) / 2, 0);
    painter.drawPixmap(0, 0, picturePixmap(Picture::Scoreboard));
    // Done before lineScore reads the game, so the columns and totals follow the at-bats as they
    // now stand.
    recountRuns(m_game);

    painter.setFont(scoreFont());
    painter.setPen(kDarkGreen);
    const int centre = kWidth / 2;
    drawTextCentred(painter, centre, 39, QString::fromStdString(scoreTitle(m_values)));
    drawTextCentred(painter, centre, 51, QString::fromStdString(atBatStatus(m_working)));

    using namespace scoreboard_picture;
    const LineScore score = lineScore(m_game, m_values);
    // The label row moves down with the font's height, in whole pixels: a height of 20 gives 6 +
    // 65 = 71.
    const int labels = painter.fontMetrics().height() * 3 / 10 + 65;
    painter.setPen(Qt::white);
    for (std::size_t column = 0; column < score.visitorRuns.size(); ++column) {
        const int x = kFirstColumn + static_cast<int>(column) * kColumnPitch;
        // Columns are numbered from the score's first inning, so if that is 3 the third column is
        // headed 5.
        drawTextAt(painter, x, labels, twoWide(score.firstInning + static_cast<int>(column)));
        // An inning without a value is left blank, which keeps it apart from one with 0 runs.
        const auto runs = [](const std::optional<int>& value) {
            return value ? twoWide(*value) : QStringLiteral("  ");
        };
        drawTextAt(painter, x, kVisitorRowText, runs(score.visitorRuns[column]));
        drawTextAt(painter, x, kHomeRowText, runs(score.homeRuns[column]));
    }
    // The totals stand one pitch after the last inning, wherever the number of columns puts that.
    const int totals = kFirstColumn + static_cast<int>(score.visitorRuns.size()) * kColumnPitch;
    painter.setPen(kTotalsGreen);
    drawTextAt(painter, totals, labels, QStringLiteral(" T"));
    drawTextAt(painter, totals, kVisitorRowText, twoWide(score.visitorTotal));
    drawTextAt(painter, totals, kHomeRowText, twoWide(score.homeTotal));
    setWindowTitle(QString::fromStdString(scoreCaption(score)));
}

PitcherStatsWindow::PitcherStatsWindow(QWidget* parent, GameDocument& game,
                                       const ProgramValues& values, const AtBat& working)
    : ScoreWindow(parent, game, values, working, QStringLiteral("Current Pitcher/Inning Stats")) {
    setObjectName(QStringLiteral("PitcherStatsWindow"));
}

void PitcherStatsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Tiled before the painter is shifted, so the background covers the full width of the window.
    const QPixmap tile = picturePixmap(Picture::Tile);
    if (!tile.isNull()) {
        painter.drawTiledPixmap(rect(), tile);
    }
    painter.translate((width() - kWidth) / 2, 0);
    painter.setFont(windowFont());
    painter.setPen(kDarkGreen);
    const int h = painter.fontMetrics().height();

    const PitcherLine pitching = pitcherLine(m_game, m_values, m_working);
    drawTextCentred(painter, kWidth / 2, 0,
                    QStringLiteral("Current Pitcher, ") + fromRecordText(m_working.pitcher.name));
    drawTextAt(painter, 15, h,
               QStringLiteral("Pitch Count: %1, Ks: %2, BBs: %3,")
                   .arg(pitching.pitches)
                   .arg(pitching.strikeouts)
                   .arg(pitching.walks));
    drawTextAt(painter, 15, 2 * h,
               QStringLiteral(" Total Strikes: %1, Total Balls: %2")
                   .arg(pitching.strikes)
                   .arg(pitching.balls));
    // The negative start undoes the shift, so the line begins at the window's left edge: a window
    // 40 wider than the drawing is shifted by 20 and starts at -20.
    painter.drawLine(-(width() - kWidth) / 2, 3 * h + 2, width(), 3 * h + 2);

    // Two columns: the inning being scored and the whole game.
    const int inning = m_values.state.currentInning + 1;
    const bool top = m_values.state.topHalf == 1;
    drawTextAt(painter, 15 + 45, 3 * h + 5,
               top ? QStringLiteral("  Top of the") : QStringLiteral("Bottom of the"));
    drawTextAt(painter, 15 + 165, 3 * h + 5, QStringLiteral("Game"));
    drawTextAt(painter, 15 + 45, 4 * h + 5,
               QStringLiteral("  %1%2 inning")
                   .arg(inning)
                   .arg(QString::fromLatin1(ordinalSuffix(inning).data())));
    drawTextAt(painter, 15 + 165, 4 * h + 5, QStringLiteral("Totals"));

    const InningLine thisInning = inningLine(m_game, m_values, m_values.state.currentInning);
    const InningLine game = gameLine(m_game, m_values);
    const std::array<std::tuple<QString, int, int>, 4> rows = {{
        {QStringLiteral("Runs:"), thisInning.runs, game.runs},
        {QStringLiteral("Hits:"), thisInning.hits, game.hits},
        {QStringLiteral("Errors:"), thisInning.errors, game.errors},
        {QStringLiteral("LOB:"), thisInning.leftOnBase, game.leftOnBase},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows start at the sixth text line, below the two heading lines at 3h and 4h: with h
        // 18 the first stands at 95 and the next at 113.
        const int y = (5 + static_cast<int>(i)) * h + 5;
        const auto& [label, inningValue, gameValue] = rows[i];
        drawTextAt(painter, 15, y, label);
        drawTextAt(painter, 15 + 80, y, twoWide(inningValue));
        drawTextAt(painter, 15 + 180, y, twoWide(gameValue));
    }
}

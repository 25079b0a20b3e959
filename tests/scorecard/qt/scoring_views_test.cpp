#include "kit/qt/text_placement.h"
#include "resources/picture_geometry.h"
#include "scorecard/qt/scorecard_cell_painter.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/qt/at_bat_painter.h"
#include "scoring/qt/at_bat_view.h"
#include "support/sample_records.h"

#include <QScrollBar>
#include <QtTest>

namespace {

const QColor kBlack(0, 0, 0);

QColor colourAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y)).toRgb();
}

AtBat homeRun() {
    AtBat atBat;
    atBat.onBase = 1;
    atBat.reachCode = ReachCode::HomeRun;
    atBat.base = kHomePlate;
    atBat.scored = 1;
    atBat.earned = 1;
    atBat.rbi = 1;
    atBat.hitX = 40;
    atBat.hitY = 40;
    return atBat;
}

int pixelsOf(const QImage& image, const QColor& colour, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += colourAt(image, x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The lineup pane of River Hawks at bat in the 5th, their second slot
// changed twice, in the half-innings given (1 = top).
QImage lineupPane(int16_t firstTop, int16_t secondTop) {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    game.visitor.pitcher = game.visitor.players[0];
    game.home = nineManTeam("Harbor Cats");
    game.home.pitcher = game.home.players[0];
    game.buildLineupHistories();
    Player bench = makePlayer("Riv Bench", 44, PositionCode::Catcher, 2);
    bench.entryInning = 1;
    bench.entryTop = firstTop;
    Player back = makePlayer("Riv Other", 55, PositionCode::Catcher, 2);
    back.entryInning = 3;
    back.entryTop = secondTop;
    game.visitorHistory.push_back(bench);
    game.visitorHistory.push_back(back);
    game.currentSlot = 6;
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    values.state.currentInning = 4;
    SituationPane pane(nullptr, values);
    pane.resize(320, 400);
    pane.setGame(&game, nullptr);
    pane.show();
    return pane.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ScoringViewsTest : public QObject {
    Q_OBJECT

private slots:
    void thePanelPictureDrawsThePathBetweenTheBases();
    void thePanelPictureCountAndHitLine();
    void aScorecardBoxFillsItsCountAndDiamond();
    void aDoubleClickOnABorderHitsNothing();
    void theAtBatOnShowIsDrawnBeforeItIsStored();
    void aBoxIsDrawnAnewWhenItsAtBatChanges();
    void theLastColumnOfALongGameScrollsIntoView();
    void thePictureAsksWhereTheBallWasHit();
    void anEntryMarkStaysOnItsOwnLine();
    void aRunsGreyStaysInsideItsPathWhateverTheHitLine();
};

void ScoringViewsTest::thePanelPictureDrawsThePathBetweenTheBases() {
    const AtBatPainter painter;
    AtBat single;
    single.onBase = 1;
    single.reachCode = ReachCode::Single;
    single.base = 1;
    const QImage first = painter.paint(single, {});
    // Home (91, 137) to first (114, 114): the middle of the line is black,
    // the way on to second is not drawn.
    QCOMPARE(colourAt(first, 102, 126), kBlack);
    QVERIFY(colourAt(first, 102, 102) != kBlack);

    const QImage around = painter.paint(homeRun(), {});
    QCOMPARE(colourAt(around, 102, 102), kBlack); // first to second
    QCOMPARE(colourAt(around, 79, 102), kBlack);  // second to third
    QCOMPARE(colourAt(around, 79, 125), kBlack);  // third to home
    // The diamond of a run is filled inside the path.
    QCOMPARE(colourAt(around, 91, 113), QColor(96, 96, 96));
    QCOMPARE(colourAt(first, 91, 113), colourAt(painter.paint(AtBat{}, {}), 91, 113));
}

void ScoringViewsTest::thePanelPictureCountAndHitLine() {
    const AtBatPainter painter;
    AtBat atBat = homeRun();
    atBat.strikes = 1;
    atBat.balls = 2;
    const QImage image = painter.paint(atBat, {});
    const int width = AtBatPainter::kWidth;
    const QColor used(160, 160, 160);
    QCOMPARE(colourAt(image, width - 23, 8), used);               // first strike
    QCOMPARE(colourAt(image, width - 23, 23), QColor(Qt::white)); // second strike
    QCOMPARE(colourAt(image, width - 8, 23), used);               // second ball
    QCOMPARE(colourAt(image, width - 8, 38), QColor(Qt::white));  // third ball

    // The ball went to (40, 40): the dotted line runs from home toward it.
    const QColor hitLine(128, 128, 255);
    QVERIFY(pixelsOf(image, hitLine, QRect(45, 45, 40, 80)) > 20);
    AtBat walk = atBat;
    walk.reachCode = ReachCode::BaseOnBalls;
    QCOMPARE(pixelsOf(painter.paint(walk, {}), hitLine, QRect(45, 45, 40, 80)), 0);
}

void ScoringViewsTest::aScorecardBoxFillsItsCountAndDiamond() {
    const ScorecardCellPainter painter;
    const QColor grey(128, 128, 128);
    AtBat walk;
    walk.onBase = 1;
    walk.reachCode = ReachCode::BaseOnBalls;
    walk.base = 1;
    walk.balls = 4;
    walk.strikes = 1;
    const QImage box = painter.cellImage(walk, false);
    for (int j = 0; j < cell_picture::kCountRows; ++j) {
        const auto ball = cell_picture::ballBox(j);
        QCOMPARE(colourAt(box, ball.x, ball.y), grey);
    }
    const auto firstStrike = cell_picture::strikeBox(0);
    const auto secondStrike = cell_picture::strikeBox(1);
    QCOMPARE(colourAt(box, firstStrike.x, firstStrike.y), grey);
    QVERIFY(colourAt(box, secondStrike.x, secondStrike.y) != grey);
    // Home (25, 32) to first (31, 26).
    QCOMPARE(colourAt(box, 28, 29), kBlack);
    QVERIFY(colourAt(box, 25, 26) != grey);

    const QImage run = painter.cellImage(homeRun(), false);
    QCOMPARE(colourAt(run, 25, 26), grey);
    // On the highlight picture everything sits two pixels lower and right.
    const QImage current = painter.cellImage(homeRun(), true);
    QCOMPARE(colourAt(current, 27, 28), grey);
}

void ScoringViewsTest::aDoubleClickOnABorderHitsNothing() {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    game.visitorAtBats = {atBatIn(0, game.visitor.players[0]), atBatIn(0, game.visitor.players[1])};
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    ScorecardWindow card(nullptr, values);
    card.resize(400, 300);
    card.setGame(&game);
    std::vector<int> jumps;
    card.setJumpToAtBat([&jumps](int index) { jumps.push_back(index); });
    card.show();
    const int header = card.headerHeight();
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, QPoint(25, header + 48 + 20));
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, QPoint(25, header + 48));
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, QPoint(50, header + 20));
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, QPoint(75, header + 20));
    QCOMPARE(jumps, std::vector<int>{1});

    values.gameActive = 0; // nothing is being scored
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, QPoint(25, header + 20));
    QCOMPARE(jumps, std::vector<int>{1});
}

void ScoringViewsTest::theAtBatOnShowIsDrawnBeforeItIsStored() {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    game.visitorAtBats = {atBatIn(0, game.visitor.players[0])};
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    values.visitorIndex = 1;
    AtBat walk = atBatIn(0, game.visitor.players[1]);
    walk.onBase = 1;
    walk.reachCode = ReachCode::BaseOnBalls;
    walk.base = 1;
    walk.balls = 4;
    ScorecardWindow card(nullptr, values);
    card.resize(400, 300);
    card.setGame(&game);
    card.setShownAtBat([&walk] { return ScorecardWindow::ShownAtBat{&walk, true}; });
    card.show();
    const QImage shown = card.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = ScorecardCellPainter().cellImage(walk, true);
    const QPoint origin(0, card.headerHeight() + 48); // the second slot, first column
    QCOMPARE(shown.copy(QRect(origin, expected.size())), expected);

    // Double-clicking the box of the at-bat not stored yet jumps nowhere.
    std::vector<int> jumps;
    card.setJumpToAtBat([&jumps](int index) { jumps.push_back(index); });
    QTest::mouseDClick(card.viewport(), Qt::LeftButton, {}, origin + QPoint(25, 24));
    QVERIFY(jumps.empty());
}

// The scorecard keeps each box it drew; a runner moved by a later play and
// the at-bat on show must still be drawn as they stand now.
void ScoringViewsTest::aBoxIsDrawnAnewWhenItsAtBatChanges() {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    AtBat single = atBatIn(0, game.visitor.players[0]);
    single.onBase = 1;
    single.reachCode = ReachCode::Single;
    single.base = 1;
    game.visitorAtBats = {single};
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    values.visitorIndex = 1;
    AtBat batter = atBatIn(0, game.visitor.players[1]);
    ScorecardWindow card(nullptr, values);
    card.resize(400, 300);
    card.setGame(&game);
    card.setShownAtBat([&batter] { return ScorecardWindow::ShownAtBat{&batter, true}; });
    card.show();
    const auto boxAt = [&card](int slot) {
        const QImage shown =
            card.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        return shown.copy(QRect(0, card.headerHeight() + (slot - 1) * 48, 50, 48));
    };
    const ScorecardCellPainter painter;
    QCOMPARE(boxAt(1), painter.cellImage(single, false));
    QCOMPARE(boxAt(2), painter.cellImage(batter, true));

    // The batter walks and forces the runner to second.
    batter.onBase = 1;
    batter.reachCode = ReachCode::BaseOnBalls;
    batter.base = 1;
    batter.balls = 4;
    AtBat& runner = game.visitorAtBats[0];
    runner.base = 2;
    runner.advanceCodes[0] = AdvanceCode::BattedForward;
    QCOMPARE(boxAt(1), painter.cellImage(runner, false));
    QCOMPARE(boxAt(2), painter.cellImage(batter, true));
}

// Twenty innings in which the order comes around twice (nineteen batters a
// half): sixty columns, more than the forty boxes of a row and the twenty
// columns the scroll bar reaches at least.
void ScoringViewsTest::theLastColumnOfALongGameScrollsIntoView() {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    for (int inning = 0; inning < 20; ++inning) {
        game.innings[static_cast<std::size_t>(inning)].visitor.firstAtBat =
            static_cast<int16_t>(game.visitorAtBats.size());
        for (int batter = 0; batter < 19; ++batter) {
            AtBat atBat =
                atBatIn(inning, game.visitor.players[static_cast<std::size_t>(batter % 9)]);
            atBat.onBase = 1;
            atBat.reachCode = ReachCode::BaseOnBalls;
            atBat.base = 1;
            game.visitorAtBats.push_back(atBat);
        }
    }
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    values.visitorIndex = 0;
    ScorecardWindow card(nullptr, values);
    card.resize(400, 300);
    card.setGame(&game);
    card.show();
    const auto grabbed = [&card] {
        return card.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    grabbed(); // painted once: the scroll bar learns how far the game reaches
    QScrollBar& scroll = *card.horizontalScrollBar();
    scroll.setValue(scroll.maximum());
    const QImage shown = grabbed();
    const int left = 59 * 50 - scroll.value() * 50;
    QVERIFY2(left >= 0 && left + 50 <= card.viewport()->width(),
             qPrintable(QStringLiteral("the last column starts at %1").arg(left)));
    const int header = card.headerHeight();
    const ScorecardCellPainter painter;
    QCOMPARE(shown.copy(QRect(left, header, 50, 48)),
             painter.cellImage(game.visitorAtBats.back(), false));
    // The rows the last column leaves empty show the empty box, out to the
    // right edge.
    const QImage empty = painter.cellImage(AtBat{}, false);
    QCOMPARE(shown.copy(QRect(left, header + 48, 50, 48)), empty);
    const int rightmost = left + 50 * ((card.viewport()->width() - left) / 50 - 1);
    QCOMPARE(shown.copy(QRect(rightmost, header + 48, 50, 48)), empty);
}

void ScoringViewsTest::thePictureAsksWhereTheBallWasHit() {
    AtBat single;
    single.onBase = 1;
    single.reachCode = ReachCode::Single;
    single.base = 1;
    QWidget panel; // the picture stands in the panel with room round it
    panel.resize(300, 300);
    TAtBatView view(&panel, single, {});
    view.move(60, 40);
    panel.show();
    const auto foot = [&view] {
        return view.grab().toImage().copy(0, view.height() - 20, view.width(), 20);
    };
    const QImage idle = foot();

    QImage asking;
    int refusals = 0;
    bool waitingOn = false;
    bool pointerBeside = false;
    QTimer::singleShot(0, &view, [&] {
        asking = foot();
        // The picture holds the mouse: clicks beside it come to it, in its
        // own coordinates, and are refused; the wait goes on.
        waitingOn = QWidget::mouseGrabber() == &view;
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(-40, 60));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 180));
        waitingOn = waitingOn && view.capturing();
        // The pointer led off the picture stays where the scorer led it, and
        // his click there is refused: not taken on the picture's edge.
        QTest::mouseMove(&view, QPoint(-40, 60));
        const QPoint pointer = view.mapFromGlobal(QCursor::pos());
        pointerBeside = !view.rect().contains(pointer);
        QTest::mouseClick(&view, Qt::LeftButton, {}, pointer);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(120, 60));
    });
    const auto hit = view.captureHitLocation([&refusals] { ++refusals; });

    QVERIFY(asking != idle); // the question stands on the picture's foot
    QCOMPARE(refusals, 3);
    QVERIFY(waitingOn);
    QVERIFY(pointerBeside);
    QVERIFY(hit.has_value());
    QCOMPARE(hit->x, int16_t(120));
    QCOMPARE(hit->y, int16_t(60));
    QVERIFY(!view.capturing());
    QCOMPARE(foot(), idle); // and is gone once the ball is placed
}

void ScoringViewsTest::aRunsGreyStaysInsideItsPathWhateverTheHitLine() {
    const ScorecardCellPainter painter;
    const QColor grey(128, 128, 128);
    // Not yet placed (the line runs from home into home plate) and hit to
    // centre field (the line crosses the path at second), each on the plain
    // box and on the highlight.
    for (const QPoint hit : {QPoint(kNoHitX, kNoHitY), QPoint(91, 20)}) {
        AtBat run = homeRun();
        run.hitX = static_cast<int16_t>(hit.x());
        run.hitY = static_cast<int16_t>(hit.y());
        for (const bool current : {false, true}) {
            const int d = current ? cell_picture::kHighlightShift : 0;
            const QImage box = painter.cellImage(run, current);
            const QImage blank = painter.cellImage(AtBat{}, current);
            QCOMPARE(colourAt(box, 22 + d, 26 + d), grey);          // inside the path, off the line
            QCOMPARE(colourAt(box, 6, 24), colourAt(blank, 6, 24)); // the grass beside it
            QCOMPARE(colourAt(box, 44, 24), colourAt(blank, 44, 24));
        }
    }
}

QTEST_MAIN(ScoringViewsTest)
// The marks of a change in either half of an inning stand on the line of
// the man who came in: never on the slot above, never on the other line.
void ScoringViewsTest::anEntryMarkStaysOnItsOwnLine() {
    const int h = QFontMetrics(programFont(QStringLiteral("Arial"), 14, 600)).height();
    const int slotTop = h + 48; // the second slot
    const QRect slotAbove(0, 0, 320, slotTop);
    const QRect upperLine(0, slotTop + 1, 320, 23);
    const QRect lowerLine(0, slotTop + 25, 320, 23);
    const QImage top = lineupPane(1, 1);
    const QImage bottomFirst = lineupPane(0, 1);
    const QImage bottomSecond = lineupPane(1, 0);
    QCOMPARE(bottomFirst.copy(slotAbove), top.copy(slotAbove));
    QVERIFY(bottomFirst.copy(upperLine) != top.copy(upperLine));
    QCOMPARE(bottomSecond.copy(upperLine), top.copy(upperLine));
    QVERIFY(bottomSecond.copy(lowerLine) != top.copy(lowerLine));
}

#include "scoring_views_test.moc"

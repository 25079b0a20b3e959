#include "app/qt/text_placement.h"
#include "plots/plot_layout.h"
#include "plots/qt/plot_printout.h"
#include "printing/game_sheet_layout.h"
#include "printing/qt/game_printout.h"
#include "printing/qt/sheet_fonts.h"
#include "stats/qt/stats_printout.h"
#include "support/sample_records.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kDotsPerMetre = 11811; // 300 dpi

// A letter page at 300 dpi, white.
QImage letterPage() {
    QImage page(2550, 3300, QImage::Format_RGB32);
    page.setDotsPerMeterX(kDotsPerMetre);
    page.setDotsPerMeterY(kDotsPerMetre);
    page.fill(Qt::white);
    return page;
}

QImage printed(Printout& printout, int pageNumber = 1) {
    QImage page = letterPage();
    QPainter painter(&page);
    printout.printPage(painter, pageNumber, page.size(), page.rect());
    return page;
}

bool isColour(const QImage& image, QPoint at, QColor colour) {
    return image.pixelColor(at) == colour;
}

// The visitors' first inning: a home run on a 2-1 count, a strikeout
// looking, a ground out; Pell's second time up leads off the second inning.
// A pinch hitter came in for the second man in the top of the 5th, a
// pinch runner for the third in the bottom of the 6th.
GameDocument sheetGame() {
    GameDocument game = gameReadyToStart();
    const auto& players = game.visitor.players;
    AtBat homeRun = atBatIn(0, players[0]);
    homeRun.onBase = 1;
    homeRun.reachCode = ReachCode::HomeRun;
    homeRun.base = 4;
    homeRun.scored = 1;
    homeRun.earned = 1;
    homeRun.rbi = 1;
    homeRun.strikes = 2;
    homeRun.balls = 1;
    // Hit to (131, 57) on the panel's picture: (122, 47) in the box.
    homeRun.hitX = 131;
    homeRun.hitY = 57;
    AtBat lookingK = atBatIn(0, players[1]);
    lookingK.isOut = 1;
    lookingK.outCode = OutCode::StrikeOutLooking;
    lookingK.outNumber = 1;
    AtBat groundOut = atBatIn(0, players[2]);
    groundOut.isOut = 1;
    groundOut.outCode = OutCode::GroundOut;
    groundOut.outNumber = 2;
    AtBat leadOff = atBatIn(1, players[3]);
    game.visitorAtBats = {homeRun, lookingK, groundOut, leadOff};
    game.innings[0].visitor = {0, 2, 1, 0, 0, 0, 0, 1};
    game.innings[1].visitor.firstAtBat = 3;
    game.innings[1].visitor.lastAtBat = 3;
    Player pinchHitter = makePlayer("Pinch Hitter", 40, PositionCode::PinchHitter, 2);
    pinchHitter.entryInning = 4;
    pinchHitter.entryTop = 1;
    Player pinchRunner = makePlayer("Pinch Runner", 41, PositionCode::PinchRunner, 3);
    pinchRunner.entryInning = 5;
    pinchRunner.entryTop = 0;
    game.visitorHistory.push_back(pinchHitter);
    game.visitorHistory.push_back(pinchRunner);
    return game;
}

bool isInk(QColor colour) {
    return colour.lightness() < 128;
}

// The first row of `area` with ink in it, from the top; -1 when none.
int topInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixelColor(x, y))) {
                return y;
            }
        }
    }
    return -1;
}

// The last column of `area` with ink in it, from the left; -1 when none.
int rightInk(const QImage& image, QRect area) {
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (isInk(image.pixelColor(x, y))) {
                return x;
            }
        }
    }
    return -1;
}

class PrintoutsTest : public QObject {
    Q_OBJECT

private slots:
    void scoresheetCellsShowTheShorthand() {
        GamePrintout printout(sheetGame(), {true, false}, QStringLiteral("sheet.gam"));
        const QImage page = printed(printout);
        QVERIFY(!printout.hasNextPage());

        const SheetFonts fonts = sheetFonts(const_cast<QImage&>(page));
        const SheetColumns& c = fonts.columns;
        const SheetPageLines lines =
            sheetPageLines({page.width(), page.height(), fonts.h, fonts.t});
        const QPoint homeRun(c.grid, lines.gridTop);
        const QColor black(Qt::black);
        const QColor grey(128, 128, 128);
        // The home run: the diamond filled, all four paths drawn.
        QVERIFY(isColour(page, homeRun + QPoint(82, 102), grey));
        QVERIFY(isColour(page, homeRun + QPoint(94, 114), black));
        QVERIFY(isColour(page, homeRun + QPoint(94, 89), black));
        QVERIFY(isColour(page, homeRun + QPoint(70, 89), black));
        QVERIFY(isColour(page, homeRun + QPoint(70, 114), black));
        // The hit line runs from home plate to where the ball went, and no
        // further.
        const QColor blue(Qt::blue);
        QVERIFY(isColour(page, homeRun + QPoint(102, 87), blue));
        QVERIFY(isColour(page, homeRun + QPoint(121, 49), blue) ||
                isColour(page, homeRun + QPoint(122, 48), blue));
        QVERIFY(!isColour(page, homeRun + QPoint(127, 37), blue));
        QVERIFY(!isColour(page, homeRun + QPoint(132, 47), blue));
        // Two strikes and one ball in the count boxes; the third strike box
        // and the second ball box stay empty.
        QVERIFY(isColour(page, homeRun + QPoint(140, 11), grey));
        QVERIFY(isColour(page, homeRun + QPoint(140, 26), grey));
        QVERIFY(isColour(page, homeRun + QPoint(155, 11), grey));
        QVERIFY(!isColour(page, homeRun + QPoint(155, 26), grey));
        QVERIFY(!isColour(page, homeRun + QPoint(140, 41), grey));
        // The filled boxes stay within the picture's boxes: the gap right of
        // each column stays as a blank cell has it.
        const QPoint blank = homeRun + QPoint(sheet::kCellWidth, 0);
        for (const QPoint gap : {QPoint(148, 11), QPoint(148, 26), QPoint(163, 11)}) {
            QCOMPARE(page.pixelColor(homeRun + gap), page.pixelColor(blank + gap));
        }

        // The backwards K: its upright on the right at x 95, nothing where a
        // K written forwards has its upright.
        const QPoint lookingK(c.grid, lines.gridTop + sheet::kCellHeight);
        for (int y : {78, 93, 108}) {
            QVERIFY(isColour(page, lookingK + QPoint(95, y), black));
        }
        QVERIFY(isColour(page, lookingK + QPoint(82, 86), black));
        QVERIFY(!isColour(page, lookingK + QPoint(72, 93), black));

        // The second inning's first at-bat gets the red slash across its
        // top-left corner; the sheet's first at-bat does not.
        const QPoint leadOff(c.grid + sheet::kCellWidth, lines.gridTop + 3 * sheet::kCellHeight);
        QVERIFY(isColour(page, leadOff + QPoint(-10, 10), Qt::red));
        QVERIFY(isColour(page, leadOff + QPoint(10, -10), Qt::red));
        QVERIFY(!isColour(page, homeRun + QPoint(10, -10), Qt::red));

        // The substitutes' triangles: the top-half one at the right of the
        // name area, the bottom-half one at the foot of the " S" column.
        const int hitterLine = lines.gridTop + sheet::kCellHeight + fonts.h;
        QVERIFY(isColour(page, QPoint(c.grid - 6, hitterLine + 4), black));
        QVERIFY(!isColour(page, QPoint(c.grid - 20, hitterLine + 20), black));
        const int runnerLine = lines.gridTop + 2 * sheet::kCellHeight + fonts.h;
        QVERIFY(isColour(page, QPoint(c.tab3 + 4, runnerLine + fonts.h - 4), black));
        QVERIFY(!isColour(page, QPoint(c.tab3 + 20, runnerLine + fonts.h - 20), black));
        // Starters stand on a light grey line; substitutes do not.
        QVERIFY(isColour(page, QPoint(c.tab2 - 10, lines.gridTop + 2), QColor(192, 192, 192)));
        QVERIFY(isColour(page, QPoint(c.tab2 - 10, hitterLine + 2), Qt::white));
    }

    void headerHeadingsAndTotalsSitOnTheirLines() {
        GamePrintout printout(sheetGame(), {true, false}, QStringLiteral("sheet.gam"));
        const QImage page = printed(printout);
        const SheetFonts fonts = sheetFonts(const_cast<QImage&>(page));
        const SheetColumns& c = fonts.columns;
        const SheetPageLines lines =
            sheetPageLines({page.width(), page.height(), fonts.h, fonts.t});
        const GameSheetLayout sheet = layOutGameSheet(sheetGame(), Side::Visitor, c, fonts.h);
        QCOMPARE(sheet.lastInning, 1);
        // Today's date ends at the page's right edge.
        const QRect headerLine(0, lines.title - 2 * fonts.h, page.width(), fonts.t);
        QVERIFY(rightInk(page, headerLine) >= page.width() - 8);

        // "Inning 1" at y1 + 4, the last inning's heading ("Inning 2") at y1:
        // the same letters, 4 units higher.
        const auto headingTop = [&](int inning) {
            const int left = sheet.blocks.start(inning);
            return topInk(page, QRect(QPoint(left + 4, lines.header + 2),
                                      QPoint(sheet.blocks.right[inning] - 4, lines.gridTop)));
        };
        QVERIFY(headingTop(0) > lines.header);
        QCOMPARE(headingTop(1), headingTop(0) - 4);

        // The totals of the first inning from gridBottom + 3, of the later
        // ones from gridBottom.
        const int gridBottom = lines.gridTop + sheet.gridHeight;
        const auto totalsTop = [&](int inning) {
            const int left = sheet.blocks.start(inning);
            return topInk(page, QRect(QPoint(left + 2, gridBottom + 2),
                                      QPoint(left + sheet::kCellWidth / 2, gridBottom + fonts.t)));
        };
        QVERIFY(totalsTop(1) > gridBottom + 1);
        QCOMPARE(totalsTop(0), totalsTop(1) + 3);
    }

    void statisticsTitleIsOneAndAHalfTimesThePrinterFont() {
        StatsContext context;
        setText(context.teamName, "Harbor");
        StatsPrintout printout(context);
        const QImage page = printed(printout);
        // The title's line starts three table lines down; the letters of
        // "Statistics for Harbor" have no descenders.
        const QFont tableFont = programFont(QStringLiteral("Arial"), page.width() / 95, 600);
        const int ch = QFontMetrics(tableFont, &const_cast<QImage&>(page)).height();
        const SheetFonts fonts = sheetFonts(const_cast<QImage&>(page));
        const QFont titleFont = programFont(QStringLiteral("Arial"), fonts.d * 3 / 2, 700);
        const QFontMetrics title(titleFont, &const_cast<QImage&>(page));
        const QRect band(page.width() / 4, 3 * ch, page.width() / 2, title.ascent());
        const int top = topInk(page, band);
        int bottom = band.bottom();
        while (bottom > top && topInk(page, QRect(band.left(), bottom, band.width(), 1)) < 0) {
            --bottom;
        }
        const int letters =
            title.tightBoundingRect(QStringLiteral("Statistics for Harbor")).height();
        QVERIFY(top > 3 * ch);
        QVERIFY2(
            std::abs(bottom - top + 1 - letters) <= 2,
            qPrintable(QStringLiteral("%1 high, %2 wanted").arg(bottom - top + 1).arg(letters)));
    }

    void plotMarkersOnTheirCopies() {
        PlotContext context;
        context.batterName = "Lou Pell";
        context.pitcherName = kAllPitchers;
        context.hitPoints = {{112, 40}};
        context.outPoints = {{32, 100}};
        PlotPrintout printout(context);
        const QImage page = printed(printout);
        QVERIFY(!printout.hasNextPage());
        const PlotPageLayout layout = plotPageLayout(page.width(), page.height());
        const auto at = [&layout](PlotPoint p, int copy) {
            const PlotMarker m = paperMarker(p, layout.copyLeft(copy), layout);
            return QPoint(m.x, m.y + 3 * layout.scale);
        };
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        QVERIFY(isColour(page, at(context.hitPoints[0], 0), red));
        QVERIFY(isColour(page, at(context.hitPoints[0], 2), red));
        QVERIFY(!isColour(page, at(context.hitPoints[0], 1), red));
        QVERIFY(isColour(page, at(context.outPoints[0], 1), blue));
        QVERIFY(isColour(page, at(context.outPoints[0], 2), blue));
        QVERIFY(!isColour(page, at(context.outPoints[0], 0), blue));
        // The arms reach 5 d either side and stop there.
        const PlotMarker m = paperMarker(context.hitPoints[0], layout.copyLeft(0), layout);
        QVERIFY(isColour(page, QPoint(m.left + 1, m.y), red));
        QVERIFY(!isColour(page, QPoint(m.left - 3, m.y), red));
    }
};

} // namespace

QTEST_MAIN(PrintoutsTest)
#include "printouts_test.moc"

#include "kit/qt/text_placement.h"
#include "plots/plot_layout.h"
#include "plots/qt/plot_printout.h"
#include "printing/game_sheet_layout.h"
#include "printing/qt/game_printout.h"
#include "printing/qt/sheet_fonts.h"
#include "scoring/qt/cell_geometry.h"
#include "scoring/qt/scorecard_cell_texts.h"
#include "stats/qt/stats_printout.h"
#include "stats/stats_print_layout.h"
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
        // Today's date ends as far in from the right edge as the page line
        // starts from the left, inside what a printer prints.
        const QRect headerLine(0, lines.title - 2 * fonts.h, page.width(), fonts.t);
        QVERIFY(rightInk(page, headerLine) <= page.width() - c.left);
        QVERIFY(rightInk(page, headerLine) >= page.width() - c.left - 8);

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

    // Extra innings: "Inning 10" and "Inning 11" over one-cell blocks, and
    // substitutes who came in in the 11th and the 12th beside their entry
    // triangles; and "Pos" over its narrow column. Each keeps clear of the
    // lines and the triangles around it.
    void twoDigitInningsAndTheHeaderFitTheirPlaces() {
        GameDocument game = sheetGame();
        AtBat late = atBatIn(10, game.visitor.players[4]);
        late.isOut = 1;
        late.outCode = OutCode::GroundOut;
        late.outNumber = 1;
        game.visitorAtBats.push_back(late);
        game.innings[10].visitor.firstAtBat = 4;
        game.innings[10].visitor.lastAtBat = 4;
        game.visitorHistory[game.visitorHistory.size() - 2].entryInning = 10; // top of the 11th
        game.visitorHistory.back().entryInning = 11;                          // bottom of the 12th
        GamePrintout printout(game, {true, false}, QStringLiteral("long.gam"));
        QImage page = letterPage();
        const SheetFonts fonts = sheetFonts(page);
        const SheetColumns& c = fonts.columns;
        const SheetPageMetrics metrics{page.width(), page.height(), fonts.h, fonts.t};
        const SheetPageLines lines = sheetPageLines(metrics);
        const GameSheetLayout sheet = layOutGameSheet(game, Side::Visitor, c, fonts.h);
        QCOMPARE(sheet.lastInning, 10);
        const std::vector<SheetPage> pages = sheetPages(sheet, c, metrics);
        int number = 0;
        while (number < int(pages.size()) &&
               !pages[std::size_t(number)].showsBlock(sheet.blocks, 9)) {
            ++number;
        }
        QVERIFY(number < int(pages.size()));
        page = printed(printout, number + 1);
        const SheetPage& shown = pages[std::size_t(number)];
        const int headingTop = lines.header + 3;
        const int headingBottom = lines.gridTop - 3;
        const auto clearBetween = [&](int left, int right, int top, int bottom) {
            return rightInk(page, QRect(QPoint(left, top), QPoint(right, bottom))) < 0;
        };
        for (const int inning : {9, 10}) {
            const int left = sheet.blocks.start(inning) - shown.shift;
            const int right = sheet.blocks.right[std::size_t(inning)] - shown.shift;
            QVERIFY(rightInk(page, QRect(QPoint(left + 4, headingTop),
                                         QPoint(right - 4, headingBottom))) > 0);
            QVERIFY2(clearBetween(left + 2, left + 6, headingTop, headingBottom) &&
                         clearBetween(right - 6, right - 2, headingTop, headingBottom),
                     qPrintable(QStringLiteral("Inning %1 touches its lines").arg(inning + 1)));
        }
        QVERIFY2(clearBetween(c.tab2 + 2, c.tab2 + 5, headingTop, headingBottom) &&
                     clearBetween(c.tab3 - 5, c.tab3 - 2, headingTop, headingBottom),
                 "Pos touches its column's lines");

        // The substitutes' lines: the second of slots 2 and 3.
        const auto lineTop = [&](int slot) {
            return lines.gridTop + sheet.rows[std::size_t(slot - 1)].top -
                   sheet.rows[std::size_t(shown.firstRow)].top + fonts.h;
        };
        constexpr int kTriangle = 24;
        int beside = 0;
        for (int k = 0; k <= 20; ++k) {
            // Just outside the top-right triangle's long side, and the
            // bottom-left one's.
            const int top = lineTop(2);
            beside += isInk(page.pixelColor(c.grid - kTriangle + k - 3, top + k + 3)) ? 1 : 0;
            const int bottom = lineTop(3) + fonts.h;
            beside += isInk(page.pixelColor(c.tab3 + k + 3, bottom - kTriangle + k - 3)) ? 1 : 0;
        }
        QCOMPARE(beside, 0);
        QVERIFY(rightInk(page, QRect(QPoint(c.tab3 + 2, lineTop(2) + 2),
                                     QPoint(c.grid - kTriangle - 1, lineTop(2) + fonts.h - 2))) >
                0);
    }

    // The notes of a runner's bases, on paper as on screen, beside the paths
    // he ran, never on them.
    void advanceNotesKeepOffTheBasePaths() {
        AtBat run = atBatIn(0, makePlayer("Runner", 1, PositionCode::LeftField, 1));
        run.onBase = 1;
        run.reachCode = ReachCode::BaseOnBalls;
        run.base = 4;
        run.scored = 1;
        run.advanceCodes = {AdvanceCode::WildPitch, AdvanceCode::StolenBase, AdvanceCode::Error};
        run.errorFielders[3].position = PositionCode::CenterField;
        const CellGeometry paper = paperCellGeometry();
        const std::vector<CellText> texts = cellTexts(run, paper);
        int notes = 0;
        for (const CellText& text : texts) {
            if (text.text != QStringLiteral("WP") && text.text != QStringLiteral("SB") &&
                text.text != QStringLiteral("E8")) {
                continue;
            }
            ++notes;
            for (int from = 0; from < 4; ++from) {
                const QPoint a = paper.bases[std::size_t(from)];
                const QPoint b = paper.bases[std::size_t((from + 1) % 4)];
                for (int step = 0; step <= 24; ++step) {
                    const QPoint on = a + (b - a) * step / 24;
                    const QRect pen(on.x() - paper.pathPen / 2, on.y() - paper.pathPen / 2,
                                    paper.pathPen, paper.pathPen);
                    QVERIFY2(!text.letters.intersects(pen),
                             qPrintable(text.text + QStringLiteral(" lies on a base path")));
                }
            }
        }
        QCOMPARE(notes, 3);
    }

    // A season's pitching totals ("23657" pitches, "1358.67" innings) stay
    // inside their cells, as the window's wider cells hold them.
    void longSeasonNumbersStayInTheirCells() {
        StatsContext context;
        setText(context.teamName, "Harbor");
        PitchingStats totals;
        setText(totals.name, "TEAM TOTALS");
        totals.BF = 5914;
        totals.PC = 23657;
        totals.TS = 14720;
        totals.TB = 8937;
        totals.outs = 4076;
        totals.ER = 770;
        totals.ERA = 5.10f;
        context.pitching = {totals};
        context.showBatting = 0;
        StatsPrintout printout(context);
        const QImage page = printed(printout);
        QImage probe = letterPage();
        QPainter measuring(&probe);
        measuring.setFont(programFont(QStringLiteral("Arial"), page.width() / 95, 600));
        StatsPrintMetrics m;
        m.pageWidth = page.width();
        m.pageHeight = page.height();
        m.charWidth = measuring.fontMetrics().horizontalAdvance(QLatin1Char('W'));
        m.charHeight = measuring.fontMetrics().height();
        m.titleHeight =
            QFontMetrics(programFont(QStringLiteral("Arial"), sheetFonts(probe).d * 3 / 2, 700),
                         &probe)
                .height();
        const std::vector<StatsPrintPage> pages = statsPrintPages(0, 1, 0, m);
        const auto row = std::find_if(pages[0].begin(), pages[0].end(), [](const auto& item) {
            return item.kind == StatsLine::PitchingRow;
        });
        QVERIFY(row != pages[0].end());
        const int grid = m.margin() + m.nameWidth();
        for (int column = 1; column <= 25; ++column) {
            const int left = grid + (column - 1) * m.columnWidth();
            const int right = left + m.columnWidth();
            const QRect inside(QPoint(left + 2, row->top + 2),
                               QPoint(right - 2, row->top + m.rowHeight() - 2));
            const QRect edges[] = {QRect(left + 2, inside.top(), 2, inside.height()),
                                   QRect(right - 3, inside.top(), 2, inside.height())};
            for (const QRect& edge : edges) {
                QVERIFY2(rightInk(page, edge) < 0,
                         qPrintable(QStringLiteral("column %1 runs into its line").arg(column)));
            }
        }
        // The date, as on the score sheets, ends inside the page.
        const QRect header(0, 0, page.width(), 3 * m.charHeight);
        QVERIFY(rightInk(page, header) < page.width() - 60);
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

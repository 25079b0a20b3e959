/*
 * Checks the built-in pictures against the positions that the drawing code takes from the geometry
 * constants. Each test loads a picture through pictureImage and probes single pixels, or floods a
 * region to measure it, so a picture and its constants can't drift apart unnoticed. Bases must be
 * exactly white, while lines, banner and grid are judged by brightness thresholds, which leaves
 * room for small changes of shade.
 */
#include "kit/qt/pictures.h"
#include "resources/picture_geometry.h"

#include <set>

#include <QTest>
#include <queue>

namespace {

// Near-black counts as black: (39, 39, 39) stops a fill, but one channel at 40 is enough to let it
// through.
bool isBlack(QRgb pixel) {
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

// The pixels a fill from `seed` reaches before it meets black, as the
// scorecard's flood fill does; stops counting past `limit`.
int floodFillSize(const QImage& image, QPoint seed, int limit) {
    // Each round adds at most one pixel, so the result is never more than limit + 1: with a limit
    // of 50, a fill that leaks out returns 51. A seed on black or outside the image returns 0.
    std::set<std::pair<int, int>> seen;
    std::queue<QPoint> open;
    open.push(seed);
    while (!open.empty() && static_cast<int>(seen.size()) <= limit) {
        const QPoint p = open.front();
        open.pop();
        // The order matters: the bounds come before the pixel is read, and the insert comes last
        // so that black pixels are not counted. A pixel queued by several neighbours fails the
        // insert after its first visit.
        if (!image.rect().contains(p) || isBlack(image.pixel(p)) ||
            !seen.insert({p.x(), p.y()}).second) {
            continue;
        }
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            open.push(p + step);
        }
    }
    return static_cast<int>(seen.size());
}

QPoint point(PicturePoint p, int dx = 0, int dy = 0) {
    return {p.x + dx, p.y + dy};
}

// A line of the drawing crosses the column just above `p`.
bool lineJustAbove(const QImage& image, QPoint p) {
    // The search starts two rows up, which skips the row touching `p`, and ends at six; the
    // caller's point therefore needs at least six rows above it.
    for (int dy = 2; dy <= 6; ++dy) {
        if (qGray(image.pixel(p - QPoint(0, dy))) < 100) {
            return true;
        }
    }
    return false;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsBuiltInAtItsSize_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QSize>("size");
        const auto row = [](const char* name, Picture picture, QSize size) {
            QTest::newRow(name) << static_cast<int>(picture) << size;
        };
        row("cell 1136", Picture::Cell, {50, 48});
        row("highlight 3136", Picture::CellHighlight, {50, 48});
        row("field 1137", Picture::Field, {167, 164});
        row("splash 1138", Picture::Splash, {334, 260});
        row("scoreboard 1139", Picture::Scoreboard, {266, 152});
        row("tile 1142", Picture::Tile, {290, 261});
        row("field outline", Picture::FieldOutline, {167, 164});
        row("print cell", Picture::PrintCell, {167, 164});
        row("runner", Picture::Runner, {50, 50});
        row("ball", Picture::Ball, {40, 40});
        row("baseball", Picture::Baseball, {64, 64});
        row("season up", Picture::SeasonUp, {12, 8});
        row("season down", Picture::SeasonDown, {12, 8});
        row("icon 0", Picture::Icon0, {64, 64});
        row("icon 1", Picture::Icon1, {64, 64});
    }
    void everyPictureIsBuiltInAtItsSize() {
        QFETCH(int, picture);
        QFETCH(QSize, size);
        QCOMPARE(pictureImage(static_cast<Picture>(picture)).size(), size);
    }

    void splashHasAColourTable() {
        // The picture is examined as loaded, because converting it to RGB32, as other tests here
        // do, would drop the colour table.
        const QImage splash = pictureImage(Picture::Splash);
        QCOMPARE(splash.format(), QImage::Format_Indexed8);
        QVERIFY(splash.colorCount() <= 256);
    }

    void countBoxesHoldAFloodFill_data() {
        QTest::addColumn<int>("picture");
        QTest::newRow("cell") << static_cast<int>(Picture::Cell);
        QTest::newRow("highlight") << static_cast<int>(Picture::CellHighlight);
    }
    void countBoxesHoldAFloodFill() {
        QFETCH(int, picture);
        const QImage cell =
            pictureImage(static_cast<Picture>(picture)).convertToFormat(QImage::Format_RGB32);
        for (int j = 0; j < cell_picture::kCountRows; ++j) {
            for (const PicturePoint seed : {cell_picture::strikeBox(j), cell_picture::ballBox(j)}) {
                // The limit of 50 lies well above the 9 pixels allowed, so a box with a gap in its
                // border is told from a closed one without flooding the whole cell. A size of 0
                // means that the seed itself lies on black.
                const int size = floodFillSize(cell, point(seed), 50);
                QVERIFY2(size > 0 && size <= 9,
                         qPrintable(QStringLiteral("box at %1,%2 fills %3 pixels")
                                        .arg(seed.x)
                                        .arg(seed.y)
                                        .arg(size)));
            }
        }
    }

    void diamondsSitWhereTheDrawingExpectsThem() {
        // The diamond's inside is one region the scorecard can flood, well
        // apart from the count boxes.
        const QImage cell = pictureImage(Picture::Cell).convertToFormat(QImage::Format_RGB32);
        // The seed is close to the middle of the 50 by 48 cell; over 100 pixels sets the diamond
        // clearly apart from a count box with its 9 at most.
        QVERIFY(floodFillSize(cell, {25, 26}, 2000) > 100);
        // The coloured field: white bases on the diamond's corners.
        const QImage field = pictureImage(Picture::Field);
        using namespace field_picture;
        for (const PicturePoint base : {kHome, kFirst, kSecond, kThird}) {
            QCOMPARE(QColor(field.pixel(point(base))), QColor(Qt::white));
        }
        // Only the balance of the channels is checked, more green than red, so the exact shade of
        // the field is free to change.
        QVERIFY(QColor(field.pixel(40, 60)).green() > QColor(field.pixel(40, 60)).red());
        // The outline: the same diamond lower down, drawn in black on white.
        const QImage outline = pictureImage(Picture::FieldOutline);
        for (const PicturePoint base : {kFirst, kSecond, kThird}) {
            // The outline shares its x positions with the coloured field; its y positions are
            // kOutlineDrop further down.
            const QPoint at = point(base, 0, kOutlineDrop);
            QCOMPARE(QColor(outline.pixel(at)), QColor(Qt::white));
            QVERIFY(lineJustAbove(outline, at));
        }
    }

    void printedBoxHasItsCountBoxes() {
        using namespace print_cell_picture;
        const QImage cell = pictureImage(Picture::PrintCell).convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < kCountRows; ++i) {
            // Boxes repeat downwards at a fixed pitch, so the third one (i = 2) starts at kBoxTop
            // + 2 * kBoxPitch.
            const int top = kBoxTop + kBoxPitch * i;
            for (const int left : {kStrikeLeft, kBallLeft}) {
                QVERIFY(isBlack(cell.pixel(left, top)));
                // The opposite corner lies kBoxSize - 1 to the right but a full kBoxSize down, so
                // the frame is one pixel taller than it is wide.
                QVERIFY(isBlack(cell.pixel(left + kBoxSize - 1, top + kBoxSize)));
                QCOMPARE(QColor(cell.pixel(left + 6, top + 7)), QColor(Qt::white));
            }
        }
        QVERIFY(lineJustAbove(cell, point(kHome)));
    }

    void scoreboardHasALightBannerOverADarkGrid() {
        using namespace scoreboard_picture;
        const QImage board = pictureImage(Picture::Scoreboard);
        QVERIFY(qGray(board.pixel(kWidth / 2, (kBannerTop + kBannerBottom) / 2)) > 200);
        for (int column = 0; column < kColumns; ++column) {
            // The probe sits five pixels into the column, and six below the top of the row's text,
            // to read the cell's background: column 2 is probed at kFirstColumn + 2 * kColumnPitch
            // + 5.
            const int x = kFirstColumn + column * kColumnPitch + 5;
            QVERIFY(qGray(board.pixel(x, kVisitorRowText + 6)) < 80);
            QVERIFY(qGray(board.pixel(x, kHomeRowText + 6)) < 80);
        }
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"

#include "kit/qt/text_placement.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/qt/at_bat_painter.h"
#include "scoring/qt/scorecard_cell_texts.h"
#include "support/sample_records.h"

#include <QtTest>

// The scorecard read as a scorer reads it. Every reach, out and advance code
// in a box, with two-digit RBIs, the short fielder's two-digit number and
// both run marks: the letters each text really paints must stay inside the
// box, off the count boxes and the out circle (the out number inside it),
// and clear of every other text. The inning's title and the lineup's
// uniform numbers stay clear of the lines beside them, and the fielders'
// names on the panel's picture clear of each other.

namespace {

// QRect takes a width and a height, so this spans x 1 to 48 and y 1 to 46: a box of 50 by 48
// without its outermost pixels.
const QRect kInside(1, 1, 48, 46);
const QRect kCountBoxes(41, 0, 9, 13);

// The pixels a text paints when drawn alone, in box coordinates.
QRect paintedLetters(const CellText& shown) {
    // One whole box of margin on each side, in an image three boxes wide and three high, so
    // letters that run out to the left or above are still caught. They come back with negative
    // coordinates, which kInside does not contain.
    const QPoint margin(50, 48);
    QImage image(150, 144, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must be gone before the pixels are read, hence the inner block.
        QPainter painter(&image);
        painter.setFont(shown.font);
        painter.setPen(Qt::black);
        drawTextAt(painter, shown.at.x() + margin.x(), shown.at.y() + margin.y(), shown.text);
    }
    QRect letters;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any alpha above zero counts, so faint smoothed edges belong to the letters too.
            if (qAlpha(image.pixel(x, y)) > 0) {
                letters |= QRect(x, y, 1, 1);
            }
        }
    }
    // If nothing was painted the rectangle is still null, and QRect::contains answers false for a
    // null one, so a text without visible letters fails.
    return letters.translated(-margin);
}

QString describe(const AtBat& atBat, const std::vector<CellText>& texts) {
    QString line = QStringLiteral("reach %1 out %2 base %3:")
                       .arg(static_cast<int>(atBat.reachCode))
                       .arg(static_cast<int>(atBat.outCode))
                       .arg(atBat.base);
    for (const CellText& shown : texts) {
        line += QStringLiteral(" '%1'@%2,%3/%4px")
                    .arg(shown.text)
                    .arg(shown.at.x())
                    .arg(shown.at.y())
                    .arg(shown.font.pixelSize());
    }
    return line;
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Whether any pixel of the columns [left, right] in the rows [top, bottom]
// is dark.
bool anyDark(const QImage& image, int left, int right, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (dark(image, x, y)) {
                return true;
            }
        }
    }
    return false;
}

QImage grabbed(QAbstractScrollArea& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives the first match as a pointer into the caller's vector, which must outlive it unchanged. A
// text that occurs several times, such as "~WP", needs a loop of its own.
const CellText* find(const std::vector<CellText>& texts, const QString& wanted) {
    for (const CellText& shown : texts) {
        if (shown.text == wanted) {
            return &shown;
        }
    }
    return nullptr;
}

// Fills the fields that make labels long or numerous: one advance code three times over, the short
// fielder for each error, twelve RBIs. The fields scored, earned and isOut keep their defaults, so
// callers set them where they matter.
AtBat reached(ReachCode reach, int base, AdvanceCode advance) {
    AtBat atBat;
    atBat.onBase = 1;
    atBat.reachCode = reach;
    atBat.base = static_cast<int16_t>(base);
    atBat.advanceCodes = {advance, advance, advance};
    for (FielderEntry& fielder : atBat.errorFielders) {
        fielder.position = PositionCode::ShortField;
    }
    atBat.rbi = 12;
    atBat.strikes = 2;
    atBat.balls = 3;
    return atBat;
}

std::vector<AtBat> everyBox() {
    std::vector<AtBat> boxes;
    for (int reach = 1; reach <= 16; ++reach) {
        for (int advance = 1; advance <= 11; ++advance) {
            for (int base = 1; base <= kHomePlate; ++base) {
                AtBat atBat =
                    reached(static_cast<ReachCode>(reach), base, static_cast<AdvanceCode>(advance));
                // A run goes in twice, with earned 0 and then 1, to bring out both run marks.
                if (base == kHomePlate) {
                    atBat.scored = 1;
                    for (int earned = 0; earned <= 1; ++earned) {
                        atBat.earned = static_cast<int16_t>(earned);
                        boxes.push_back(atBat);
                    }
                } else {
                    boxes.push_back(atBat);
                }
            }
        }
    }
    for (int out = 1; out <= 34; ++out) {
        for (int base = 0; base <= 3; ++base) {
            // Stepping by three from 1 tries one fielder, then four. The sequence below holds four
            // positions, so kMaxFielders has to stay under 7 or the copy would read past its end.
            for (int fielders = 1; fielders <= kMaxFielders; fielders += 3) {
                // Reach and advance codes rotate with the out code instead of being crossed with
                // it. Out 34 at base 3 gets reach 1 + 37 % 16 = 6 and advance 1 + 34 % 11 = 2.
                AtBat atBat = reached(static_cast<ReachCode>(1 + (out + base) % 16), base,
                                      static_cast<AdvanceCode>(1 + out % 11));
                // The helper set onBase to 1; base 0 stands for a batter put out before reaching,
                // so it is taken back.
                atBat.onBase = base >= 1 ? 1 : 0;
                atBat.isOut = 1;
                atBat.outCode = static_cast<OutCode>(out);
                atBat.outNumber = static_cast<int16_t>(1 + out % 3);
                atBat.fielderCount = static_cast<int16_t>(fielders);
                const PositionCode sequence[] = {PositionCode::Catcher, PositionCode::ShortStop,
                                                 PositionCode::Third, PositionCode::ShortField};
                for (int k = 0; k < fielders; ++k) {
                    atBat.fielders[static_cast<std::size_t>(k)].position = sequence[k];
                }
                boxes.push_back(atBat);
            }
        }
    }
    return boxes;
}

} // namespace

// Qt Test runs each private slot as a test. A failed check returns from its slot at once, so the
// first bad box ends that test.
class CellLegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void noTextRunsIntoAnotherOrOutOfItsBox();
    void theTextsKeepTheirPlaces();
    void theInningTitleStaysClearOfItsDivider();
    void aTwoDigitUniformStaysInItsColumn();
    void longFieldersNamesStayApart();
};

void CellLegibilityTest::noTextRunsIntoAnotherOrOutOfItsBox() {
    const QRect circle = scorecardOutCircle();
    // Drawn in by a pixel on each side, so the out number may not touch the edge of the circle's
    // rectangle.
    const QRect insideCircle = circle.adjusted(1, 1, -1, -1);
    int boxes = 0;
    for (const AtBat& atBat : everyBox()) {
        const std::vector<CellText> texts = scorecardCellTexts(atBat);
        std::vector<QRect> letters;
        for (const CellText& shown : texts) {
            letters.push_back(paintedLetters(shown));
        }
        // Kept in a named variable because QVERIFY2 takes a bare character pointer, which must
        // stay valid through all the checks on this box.
        const QByteArray what = describe(atBat, texts).toUtf8();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The out number is known by its place, not its text. If the layout moves it, it is
            // judged as ordinary text and fails for lying in the circle, so this point must follow
            // the layout.
            const bool outNumber = atBat.isOut == 1 && texts[i].at == QPoint(41, 35);
            if (outNumber) {
                QVERIFY2(insideCircle.contains(letters[i]), what.constData());
            } else {
                QVERIFY2(kInside.contains(letters[i]), what.constData());
                QVERIFY2(!letters[i].intersects(kCountBoxes), what.constData());
                QVERIFY2(atBat.isOut != 1 || !letters[i].intersects(circle), what.constData());
            }
            // Starting at i + 1 compares each pair once. Rectangles that merely stand side by side
            // share no pixel and pass.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                QVERIFY2(!letters[i].intersects(letters[j]), what.constData());
            }
        }
        ++boxes;
    }
    // The checks sit inside the loop, so an empty or badly shortened list would otherwise pass
    // unnoticed.
    QVERIFY(boxes > 1000);
}

void CellLegibilityTest::theTextsKeepTheirPlaces() {
    // A batter on by an assist with error who came round on wild pitches.
    AtBat run = reached(ReachCode::AssistWithError, kHomePlate, AdvanceCode::PreviousWildPitch);
    run.scored = 1;
    const std::vector<CellText> texts = scorecardCellTexts(run);
    // The RBIs, the run mark, the reach code and three advances.
    QCOMPARE(texts.size(), std::size_t{6});
    const CellText* rbis = find(texts, QStringLiteral("RBIs: 12"));
    const CellText* mark = find(texts, QStringLiteral("UE"));
    const CellText* reach = find(texts, QStringLiteral("AWE-E10"));
    QVERIFY(rbis != nullptr && mark != nullptr && reach != nullptr);
    QCOMPARE(rbis->at, QPoint(2, 37));
    QCOMPARE(mark->at, QPoint(2, 0));
    QCOMPARE(reach->at.y(), 0);
    // Centred across a box 50 wide, with one pixel allowed for rounding.
    QVERIFY(qAbs(reach->letters.center().x() - 25) <= 1);
    std::vector<QPoint> advances;
    for (const CellText& shown : texts) {
        if (shown.text == QStringLiteral("~WP")) {
            advances.push_back(shown.at);
        }
    }
    // The order counts as well as the places: first advance on the right, second on the left,
    // third below it. The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(advances, (std::vector<QPoint>{{30, 15}, {8, 15}, {8, 30}}));

    // A lone walk keeps the full Arial of the box.
    AtBat walk = reached(ReachCode::BaseOnBalls, 1, AdvanceCode::None);
    // The helper gave twelve RBIs, which would add a second text.
    walk.rbi = 0;
    const std::vector<CellText> alone = scorecardCellTexts(walk);
    QCOMPARE(alone.size(), std::size_t{1});
    QCOMPARE(alone[0].font.pixelSize(), 12);
    QCOMPARE(alone[0].font.family(), QStringLiteral("Arial"));
}

void CellLegibilityTest::theInningTitleStaysClearOfItsDivider() {
    // Three visitors batted in the first and the half is closed: "Inning 1"
    // heads a single column, its divider three pixels wide at x = 50.
    GameDocument game = threeAtBatGame();
    ProgramValues values = scoringValues();
    values.state.topHalf = 1;
    values.state.currentInning = 0;
    values.visitorIndex = 2;
    ScorecardWindow card(nullptr, values);
    card.resize(400, 300);
    card.setGame(&game);
    card.show();
    const QImage image = grabbed(card);
    const int header = card.headerHeight();
    // The divider and title must be found first; on a blank header the two checks for clear
    // columns would pass and prove nothing.
    QVERIFY(anyDark(image, 49, 51, 0, header - 1));  // the divider
    QVERIFY(anyDark(image, 2, 46, 0, header - 1));   // the title
    QVERIFY(!anyDark(image, 47, 48, 0, header - 1)); // a gap before the divider
    QVERIFY(!anyDark(image, 52, 99, 0, header - 1)); // nothing beyond it
}

void CellLegibilityTest::aTwoDigitUniformStaysInItsColumn() {
    GameDocument game = gameReadyToStart();
    game.visitor.players[0].uniformNumber = 88;
    game.buildLineupHistories();
    game.currentSlot = 3; // the batter's band of colour below the two measured
    ProgramValues values;
    values.gameActive = 1;
    values.state.topHalf = 1;
    SituationPane pane(nullptr, values);
    pane.resize(400, 300);
    pane.setGame(&game, nullptr);
    pane.show();
    const QImage image = grabbed(pane);
    const QFontMetrics metrics(programFont(QStringLiteral("Arial"), 14, 600));
    const int top = metrics.height() + 4; // the first slot's line
    const int bottom = top + metrics.height() - 1;
    // The column's line: the first dark pixel right of the number's start
    // that is dark down the whole row.
    int line = 5;
    while (line < 60 && !(dark(image, line, top + 1) && dark(image, line, bottom - 1) &&
                          dark(image, line, (top + bottom) / 2))) {
        ++line;
    }
    QVERIFY(line < 60);
    QVERIFY(anyDark(image, 4, line - 2, top, bottom));         // the number
    QVERIFY(!anyDark(image, line - 1, line - 1, top, bottom)); // clear of the line
    QVERIFY(!anyDark(image, line + 1, line + 1, top, bottom));
    // And as large as a one-digit number: "88" twice as wide as the "6" of
    // the second slot (the next ink down the column), give or take the gap
    // between digits.
    // (the slots' dividing lines run across the whole column).
    int second = bottom + 1;
    while (second < image.height() && (!anyDark(image, 3, line - 2, second, second) ||
                                       (dark(image, 3, second) && dark(image, line - 2, second)))) {
        ++second;
    }
    const auto inkWidth = [&image, line](int rowTop, int rowBottom) {
        int left = line;
        int right = 0;
        for (int y = rowTop; y <= rowBottom; ++y) {
            for (int x = 3; x < line - 1; ++x) { // right of the pane's edge
                if (dark(image, x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left + 1;
    };
    const int twoDigits = inkWidth(top, bottom);
    const int oneDigit = inkWidth(second, second + metrics.ascent() - 1);
    QVERIFY2(twoDigits >= 2 * oneDigit - 1,
             qPrintable(QStringLiteral("%1 and %2").arg(twoDigits).arg(oneDigit)));
}

void CellLegibilityTest::longFieldersNamesStayApart() {
    const AtBatPainter painter;
    const AtBat atBat;
    const QImage bare = painter.paint(atBat, {});
    // The pixels each name changes when it is the only one shown.
    std::vector<QRect> names;
    for (std::size_t position = 0; position < 9; ++position) {
        AtBatPictureNames shown;
        shown.fielders[position] = "Christopher Featherstone";
        const QImage image = painter.paint(atBat, shown);
        QRect changed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != bare.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        // An empty rectangle intersects nothing, so a name that was not drawn would slip through
        // the pair check below.
        QVERIFY(!changed.isEmpty());
        QVERIFY(image.rect().contains(changed));
        names.push_back(changed);
    }
    // Nine names make 36 pairs; the message counts positions from 1, the indices from 0.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            QVERIFY2(!names[i].intersects(names[j]),
                     QByteArray::number(int(i + 1)) + " and " + QByteArray::number(int(j + 1)));
        }
    }
}

// The moc include after this is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CellLegibilityTest)
#include "cell_legibility_test.moc"

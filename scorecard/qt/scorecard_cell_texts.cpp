/*
 * Works out which texts an at-bat's box shows, and the font and place of each. scorecardCellTexts
 * lists the wanted texts with their anchor points; fitted places them in the first font of their
 * lists, then shrinks by single steps those that leave their area or touch another, until no text
 * can or need shrink further. Each text is placed anew after a step, so the positions handed back
 * belong to the final fonts.
 */
#include "scorecard/qt/scorecard_cell_texts.h"

#include "app/qt/fitted_text.h"
#include "app/qt/text_placement.h"
#include "scoring/batter_out.h"
#include "scoring/notation.h"

#include <QFontMetrics>

namespace {

// Below this a text can no longer be read on screen.
constexpr int kSmallestPixels = 7;

// Inside the box's black outline; the count boxes at its top right; the
// out circle at its bottom right.
const QRect kInside(1, 1, 48, 46);
// Covers x 41 to 49 and y 0 to 12.
const QRect kCountBoxes(41, 0, 9, 13);
// Both corners belong to the rectangle, which makes it 12 pixels wide and 13 high.
const QRect kOutCircle(QPoint(37, 34), QPoint(48, 46));
// Leaves x 38 to 47 and y 35 to 45 for the out number. It is computed from kOutCircle at start-up,
// so it must stay defined after it.
const QRect kInsideOutCircle = kOutCircle.adjusted(1, 1, -1, -1);

enum class Place {
    TopLeft,      // the line's top-left corner at the point
    Centred,      // centred on the point's x, the line's top at its y
    UnderTopLine, // centred on the point's x, one line height - 2 down
};

// The fonts pointer leads to one of the static lists below, which outlive every WantedText. The
// step is the index of the font in use in that list and only goes up.
struct WantedText {
    QString text;
    const std::vector<QFont>* fonts;
    QPoint point;
    Place place;
    bool inOutCircle = false;
    std::size_t step = 0;
};

const std::vector<QFont>& textFonts() {
    static const std::vector<QFont> fonts =
        shrinkingFonts(programFont(QStringLiteral("Arial"), 12, 400), kSmallestPixels);
    return fonts;
}

// The big K of a strikeout is what the box is about: it keeps its size.
const std::vector<QFont>& strikeoutFonts() {
    static const std::vector<QFont> fonts{programFont(QStringLiteral("Arial"), 27, 600)};
    return fonts;
}

// Has to run again after every change of step, since centring, line height and the letters'
// rectangle all depend on the font.
CellText placed(const WantedText& wanted) {
    const QFont& font = (*wanted.fonts)[wanted.step];
    const QFontMetrics metrics(font);
    QPoint at = wanted.point;
    if (wanted.place != Place::TopLeft) {
        at.rx() -= metrics.horizontalAdvance(wanted.text) / 2;
    }
    if (wanted.place == Place::UnderTopLine) {
        // The point's own y is not used here: the line moves up as its font shrinks.
        at.setY(metrics.height() - 2);
    }
    // tightBoundingRect measures from the baseline, while the point is the top of the line, so the
    // ascent is added to bring the two together.
    const QRect letters =
        metrics.tightBoundingRect(wanted.text).translated(at.x(), at.y() + metrics.ascent());
    return {wanted.text, font, at, letters};
}

// The out number is held to the inside of the circle alone. Any other text must stay inside the
// box, off the count boxes and, when there is an out circle, off that as well.
bool fitsItsPlace(const WantedText& wanted, const QRect& letters, bool outCircle) {
    if (wanted.inOutCircle) {
        return kInsideOutCircle.contains(letters);
    }
    return kInside.contains(letters) && !letters.intersects(kCountBoxes) &&
           !(outCircle && letters.intersects(kOutCircle));
}

// Letters closer than one clear pixel run into each other.
bool touching(const QRect& one, const QRect& other) {
    // With letters ending at x 5, neighbours on the same line that start at 6 count as touching,
    // and those that start at 7 do not.
    return one.adjusted(-1, -1, 1, 1).intersects(other);
}

int area(const QRect& letters) {
    return letters.width() * letters.height();
}

// Returns one entry for each wanted text, in the same order. A text that still clashes in its last
// font is kept as it is.
std::vector<CellText> fitted(std::vector<WantedText> wanted, bool outCircle) {
    std::vector<CellText> texts;
    for (const WantedText& one : wanted) {
        texts.push_back(placed(one));
    }
    const auto shrink = [&](std::size_t i) {
        if (wanted[i].step + 1 >= wanted[i].fonts->size()) {
            return false;
        }
        ++wanted[i].step;
        texts[i] = placed(wanted[i]);
        return true;
    };
    // Every round shrinks some text by a step, so this ends.
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!fitsItsPlace(wanted[i], texts[i].letters, outCircle)) {
                // The call to shrink stands first because the other order would skip it once
                // something had shrunk in this round.
                shrunk = shrink(i) || shrunk;
            }
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (!touching(texts[i].letters, texts[j].letters)) {
                    continue;
                }
                // The text in the bigger font gives way first, so that two
                // neighbours end up alike; of two alike, the bigger one.
                const bool iFirst =
                    wanted[i].step != wanted[j].step
                        ? texts[i].font.pixelSize() > texts[j].font.pixelSize() ||
                              (texts[i].font.pixelSize() == texts[j].font.pixelSize() &&
                               wanted[i].step < wanted[j].step)
                        : area(texts[i].letters) >= area(texts[j].letters);
                const std::size_t first = iFirst ? i : j;
                const std::size_t second = iFirst ? j : i;
                // The second text shrinks only when the first has no smaller font left. Beside the
                // 27 pixel K, whose list holds a single font, it is therefore the other text that
                // gives way.
                shrunk = shrink(first) || shrink(second) || shrunk;
            }
        }
    }
    return texts;
}

QString text(const std::string& shorthand) {
    return QString::fromStdString(shorthand);
}

} // namespace

QRect scorecardOutCircle() {
    return kOutCircle;
}

std::vector<CellText> scorecardCellTexts(const AtBat& atBat) {
    std::vector<WantedText> wanted;
    const auto want = [&wanted](const QString& shown, const std::vector<QFont>& fonts, QPoint point,
                                Place place, bool inOutCircle = false) {
        // Blank shorthand is dropped here, so the calls below need not test for it and it takes no
        // part in the fitting.
        if (!shown.trimmed().isEmpty()) {
            wanted.push_back({shown, &fonts, point, place, inOutCircle});
        }
    };
    const auto advance = [&atBat](int k) {
        return text(advanceText(
            atBat.advanceCodes[static_cast<std::size_t>(k)],
            positionNumber(atBat.errorFielders[static_cast<std::size_t>(k + 1)].position)));
    };
    const std::vector<QFont>& fonts = textFonts();
    const QPoint byFirst(30, 15);
    const QPoint bySecond(8, 15);
    const QPoint byThird(8, 30);
    const QPoint top(25, 0);

    if (atBat.onBase == 1) {
        if (atBat.base >= 2) {
            want(advance(0), fonts, byFirst, Place::TopLeft);
        }
        if (atBat.base >= 3) {
            want(advance(1), fonts, bySecond, Place::TopLeft);
        }
        if (atBat.base >= kHomePlate) {
            want(advance(2), fonts, byThird, Place::TopLeft);
        }
        want(text(reachText(atBat.reachCode, positionNumber(atBat.errorFielders[0].position))),
             fonts, top, Place::Centred);
    }
    if (atBat.isOut == 1) {
        want(QString::number(atBat.outNumber), fonts, QPoint(41, 35), Place::TopLeft, true);
        // A called third strike adds no text besides the out number; its backwards K is made of
        // lines, which drawOut draws.
        if (atBat.outCode == OutCode::StrikeOutSwinging) {
            want(QStringLiteral("K"), strikeoutFonts(), QPoint(17, 12), Place::TopLeft);
        } else if (atBat.outCode != OutCode::StrikeOutLooking) {
            const QString how = text(outText(atBat.outCode));
            // The out takes the place of the advance the runner did not complete. With base 2,
            // advance(0) stands at byFirst and the out text at bySecond, which advance(1) uses
            // only from base 3 on.
            const QPoint where[] = {top, byFirst, bySecond, byThird};
            const int base = std::clamp<int>(atBat.base, 0, 3);
            want(how, fonts, where[base], base == 0 ? Place::Centred : Place::TopLeft);
            want(text(fielderSequenceText(atBat)), fonts, top, Place::UnderTopLine);
        }
    }
    if (atBat.rbi >= 1) {
        want(QStringLiteral("RBIs: %1").arg(atBat.rbi), fonts, QPoint(2, 37), Place::TopLeft);
    }
    if (atBat.scored == 1) {
        want(atBat.earned == 1 ? QStringLiteral("ER") : QStringLiteral("UE"), fonts, QPoint(2, 0),
             Place::TopLeft);
    }
    // The circle counts as present under the same test that adds the out number.
    return fitted(std::move(wanted), atBat.isOut == 1);
}

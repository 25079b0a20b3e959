/*
 * Works out which texts an at-bat's box shows, where each stands and how small it has to be.
 * cellTexts collects the wanted texts with their anchor points and font lists, and fitted places
 * them and steps through those lists until nothing collides or no smaller font is left. The font
 * lists live in a cache that is kept for the whole run, and the finished texts point into it.
 */
#include "scoring/qt/scorecard_cell_texts.h"

#include "kit/qt/fitted_text.h"
#include "kit/qt/measured_font.h"
#include "kit/qt/text_placement.h"
#include "scoring/batter_out.h"
#include "scoring/notation.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

enum class Place {
    TopLeft,      // the line's top-left corner at the point
    Centred,      // centred on the point's x, the line's top at its y
    UnderTopLine, // centred on the point's x, one line height - 2 down
};

// A text before it is placed. `fonts` points to a list in the cache, ordered from the first choice
// to the last resort, and `step` is the index of the one in use, so shrinking a text just means
// raising `step`.
struct WantedText {
    QString text;
    const std::vector<MeasuredFont>* fonts;
    QPoint point;
    Place place;
    bool inOutCircle = false;
    std::size_t step = 0;
};

// The fonts of one geometry, made once and measuring each text once: a box
// is drawn many times, and the same texts come back in box after box.
struct CellFonts {
    std::vector<MeasuredFont> text;
    // The big K of a strikeout is what the box is about: it keeps its size.
    std::vector<MeasuredFont> strikeOut;
    // The RBIs and the earned-run mark.
    std::vector<MeasuredFont> corner;
};

std::vector<MeasuredFont> measuredFonts(const std::vector<QFont>& fonts) {
    return {fonts.begin(), fonts.end()};
}

// The key holds every number the fonts are made from, so geometries that differ only in their
// positions share one entry. Entries are never removed, and a std::map leaves its elements where
// they are when others are added, so the returned reference and the pointers taken from it stay
// valid.
const CellFonts& cellFonts(const CellGeometry& geometry) {
    static std::map<std::tuple<int, int, int, int, int, int>, CellFonts> made;
    const auto key =
        std::make_tuple(geometry.textPixels, geometry.textWeight, geometry.smallestPixels,
                        geometry.strikeOutPixels, geometry.cornerPixels, geometry.cornerWeight);
    auto found = made.find(key);
    if (found == made.end()) {
        const auto shrinking = [&geometry](int pixels, int weight) {
            return measuredFonts(shrinkingFonts(
                programFont(QStringLiteral("Arial"), pixels, weight), geometry.smallestPixels));
        };
        // The strikeout list has a single font, so fitted can't shrink the K and makes its
        // neighbours give way instead.
        CellFonts fonts{
            shrinking(geometry.textPixels, geometry.textWeight),
            measuredFonts({programFont(QStringLiteral("Arial"), geometry.strikeOutPixels, 600)}),
            {}};
        // Filled in last because, without a corner size of its own (0 or less), it is a copy of
        // the finished text list.
        fonts.corner = geometry.cornerPixels > 0
                           ? shrinking(geometry.cornerPixels, geometry.cornerWeight)
                           : fonts.text;
        found = made.emplace(key, std::move(fonts)).first;
    }
    return found->second;
}

// Gives the text its position in the font of its current step. It has to be called again after
// each change of step, since the width, the line height and the letters' box all come from the
// font.
CellText placed(const WantedText& wanted, const CellGeometry& geometry) {
    const MeasuredFont& font = (*wanted.fonts)[wanted.step];
    const MeasuredFont::Measure measure = font.measure(wanted.text);
    QPoint at = wanted.point;
    // Half the advance goes to the left of the point: a text 21 pixels wide centred on x = 50
    // starts at 40, as the division drops the remainder.
    if (wanted.place != Place::TopLeft) {
        at.rx() -= measure.advance / 2;
    }
    // The y of the wanted point is ignored here. The line's top follows from this text's own font
    // height, so it moves up as the text shrinks.
    if (wanted.place == Place::UnderTopLine) {
        at.setY(font.height() + geometry.fieldersBelowLine);
    }
    // The measured box is relative to the baseline, which lies one ascent below the line's top.
    const QRect letters = measure.letters.translated(at.x(), at.y() + font.ascent());
    return {wanted.text, font.font(), at, letters, &font};
}

// `outCircle` says whether the box has an out circle. Without one, the other texts may use that
// area.
bool fitsItsPlace(const WantedText& wanted, const QRect& letters, bool outCircle,
                  const CellGeometry& geometry) {
    if (wanted.inOutCircle) {
        // The letters must keep one pixel away from the circle's edge on each side.
        return geometry.outCircle.adjusted(1, 1, -1, -1).contains(letters);
    }
    return geometry.inside.contains(letters) && !letters.intersects(geometry.countBoxes) &&
           !(outCircle && letters.intersects(geometry.outCircle));
}

// Letters closer than one clear pixel run into each other.
bool touching(const QRect& one, const QRect& other) {
    // QRect edges are inclusive: with one box ending at x = 10, another starting at 11 touches it,
    // while one starting at 12 leaves column 11 clear and does not.
    return one.adjusted(-1, -1, 1, 1).intersects(other);
}

int area(const QRect& letters) {
    return letters.width() * letters.height();
}

// `texts` runs parallel to `wanted`, index for index. A text already in its last font stays as it
// is even if it still collides, so the result holds every wanted text but can't promise that all
// of them fit.
std::vector<CellText> fitted(std::vector<WantedText> wanted, bool outCircle,
                             const CellGeometry& geometry) {
    std::vector<CellText> texts;
    for (const WantedText& one : wanted) {
        texts.push_back(placed(one, geometry));
    }
    const auto shrink = [&](std::size_t i) {
        if (wanted[i].step + 1 >= wanted[i].fonts->size()) {
            return false;
        }
        ++wanted[i].step;
        texts[i] = placed(wanted[i], geometry);
        return true;
    };
    // Every round shrinks some text by a step, so this ends.
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!fitsItsPlace(wanted[i], texts[i].letters, outCircle, geometry)) {
                // shrink comes first in the condition because `||` would skip it once `shrunk` is
                // true. The same holds for the pair below.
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
                // At equal steps the larger area gives way, and on a tie the earlier text. At
                // different steps it is the larger pixel size, and at equal sizes the one with
                // fewer steps behind it: of two 12-pixel texts at steps 0 and 1, the one at step
                // 0.
                const std::size_t first = iFirst ? i : j;
                const std::size_t second = iFirst ? j : i;
                // The second text shrinks only when the first has no font left, so a pair loses at
                // most one step a round.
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
    return screenCellGeometry().outCircle;
}

std::vector<CellText> scorecardCellTexts(const AtBat& atBat) {
    // Worked out on the first call and then kept for the rest of the run.
    static const CellGeometry screen = screenCellGeometry();
    return cellTexts(atBat, screen);
}

std::vector<CellText> cellTexts(const AtBat& atBat, const CellGeometry& geometry) {
    std::vector<WantedText> wanted;
    const auto want = [&wanted](const QString& shown, const std::vector<MeasuredFont>& fonts,
                                QPoint point, Place place, bool inOutCircle = false) {
        // A code without a shorthand gives a blank text. Dropping it here keeps it from pushing
        // its neighbours into smaller fonts.
        if (!shown.trimmed().isEmpty()) {
            wanted.push_back({shown, &fonts, point, place, inOutCircle});
        }
    };
    // k = 0 is the advance to second, 1 to third and 2 to home. The error fielders are shifted by
    // one because their entry 0 belongs to reaching base.
    const auto advance = [&atBat](int k) {
        return text(advanceText(
            atBat.advanceCodes[static_cast<std::size_t>(k)],
            positionNumber(atBat.errorFielders[static_cast<std::size_t>(k + 1)].position)));
    };
    const CellFonts& made = cellFonts(geometry);
    const std::vector<MeasuredFont>& fonts = made.text;
    const QPoint top(geometry.topCentreX, geometry.topTextY);

    if (atBat.onBase == 1) {
        // Only bases he has reached are shown: on third (base 3) k takes 0 and 1, and the text at
        // home is left out.
        for (int k = 0; k < 3 && atBat.base >= k + 2; ++k) {
            want(advance(k), fonts, geometry.advanceTexts[static_cast<std::size_t>(k)],
                 Place::TopLeft);
        }
        want(text(reachText(atBat.reachCode, positionNumber(atBat.errorFielders[0].position))),
             fonts, top, Place::Centred);
    }
    if (atBat.isOut == 1) {
        if (atBat.outNumber >= 1 || !geometry.outNumberFromOne) {
            want(QString::number(atBat.outNumber), fonts, geometry.outNumber, Place::TopLeft, true);
        }
        // Neither kind of strikeout gets an out text or fielders. A swinging one gets the K, and a
        // looking one adds nothing here beyond its out number.
        if (atBat.outCode == OutCode::StrikeOutSwinging) {
            want(QStringLiteral("K"), made.strikeOut, geometry.strikeOutAt, Place::TopLeft);
        } else if (atBat.outCode != OutCode::StrikeOutLooking) {
            // The place depends on the base he held when put out. The clamp keeps the index inside
            // the table, and 0, out before reaching first, is the one centred place.
            const std::size_t base = static_cast<std::size_t>(std::clamp<int>(atBat.base, 0, 3));
            want(text(outText(atBat.outCode)), fonts, geometry.outTexts[base],
                 base == 0 ? Place::Centred : Place::TopLeft);
            want(text(fielderSequenceText(atBat)), fonts, top, Place::UnderTopLine);
        }
    }
    if (atBat.rbi >= 1) {
        want(geometry.rbiFormat.arg(atBat.rbi), made.corner, geometry.rbiAt, Place::TopLeft);
    }
    if (atBat.scored == 1) {
        want(atBat.earned == 1 ? geometry.earnedText : geometry.unearnedText, made.corner,
             geometry.scoredAt, Place::TopLeft);
    }
    return fitted(std::move(wanted), atBat.isOut == 1, geometry);
}

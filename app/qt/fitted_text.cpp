/*
 * Finds a font in which a text fits a width by trying candidates in order: the given font, then a
 * narrow face from the same pixel size downwards.
 */
#include "app/qt/fitted_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

// How much narrower a condensed face is drawn when no narrow face is found:
// about what Liberation Sans Narrow gives.
constexpr int kCondensedStretch = 82;

} // namespace

QFont narrowFace(const QFont& font) {
    QFont narrow(font);
    narrow.setFamilies(
        QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    // Qt silently substitutes a family that is not installed, so the font actually found is
    // checked.
    if (!QFontInfo(narrow).family().contains(QStringLiteral("Narrow"))) {
        narrow = font;
        narrow.setStretch(kCondensedStretch);
    }
    return narrow;
}

std::vector<QFont> shrinkingFonts(const QFont& font, int smallestPixels) {
    std::vector<QFont> fonts{font};
    QFont narrow = narrowFace(font);
    // From 12 pixels down to 10 this adds three narrow fonts, four in all. A font sized in points
    // reports -1 and adds none.
    for (int pixels = font.pixelSize(); pixels >= smallestPixels; --pixels) {
        narrow.setPixelSize(pixels);
        fonts.push_back(narrow);
    }
    return fonts;
}

QFont fontToFit(const QFont& font, const QString& text, int width, int smallestPixels) {
    const std::vector<QFont> fonts = shrinkingFonts(font, smallestPixels);
    for (const QFont& candidate : fonts) {
        if (QFontMetrics(candidate).horizontalAdvance(text) <= width) {
            return candidate;
        }
    }
    // Nothing fitted, so the last candidate is returned and the text may still be too wide. The
    // list is never empty, as it starts with the given font.
    return fonts.back();
}

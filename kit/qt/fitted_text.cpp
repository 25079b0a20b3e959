#include "kit/qt/fitted_text.h"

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
    if (!QFontInfo(narrow).family().contains(QStringLiteral("Narrow"))) {
        narrow = font;
        narrow.setStretch(kCondensedStretch);
    }
    return narrow;
}

std::vector<QFont> shrinkingFonts(const QFont& font, int smallestPixels) {
    std::vector<QFont> fonts{font};
    QFont narrow = narrowFace(font);
    for (int pixels = font.pixelSize(); pixels >= smallestPixels; --pixels) {
        narrow.setPixelSize(pixels);
        fonts.push_back(narrow);
    }
    return fonts;
}

QFont fontToFit(const QFont& font, const QString& text, int width, int smallestPixels) {
    // shrinkingFonts() one by one: most texts fit as they are, and looking
    // for the narrow face is the dear part.
    if (QFontMetrics(font).horizontalAdvance(text) <= width || font.pixelSize() < smallestPixels) {
        return font;
    }
    QFont narrow = narrowFace(font);
    for (int pixels = font.pixelSize(); pixels >= smallestPixels; --pixels) {
        narrow.setPixelSize(pixels);
        if (QFontMetrics(narrow).horizontalAdvance(text) <= width) {
            break;
        }
    }
    return narrow;
}

FittedTexts::FittedTexts(const QFont& font, int smallestPixels) {
    for (const QFont& one : shrinkingFonts(font, smallestPixels)) {
        m_fonts.emplace_back(one);
    }
}

const MeasuredFont& FittedTexts::fit(const QString& text, int width) const {
    const std::pair<QString, int> key(text, width);
    auto found = m_chosen.constFind(key);
    if (found == m_chosen.constEnd()) {
        std::size_t chosen = 0;
        while (chosen + 1 < m_fonts.size() && m_fonts[chosen].measure(text).advance > width) {
            ++chosen;
        }
        found = m_chosen.insert(key, chosen);
    }
    return m_fonts[found.value()];
}

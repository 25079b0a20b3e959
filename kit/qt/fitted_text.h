#pragma once

#include "kit/qt/measured_font.h"

#include <utility>
#include <vector>

#include <QFont>
#include <QHash>
#include <QString>

// Texts that must stay in a small box (a scorecard box, a header over one
// column, a narrow column of a list) keep their place and give up size
// instead: first the narrow face of the same family, then a pixel at a time.

// The narrow face of the program's sans-serif: Liberation Sans Narrow, or the
// same face drawn condensed where it is not installed.
QFont narrowFace(const QFont& font);

// The fonts tried for a text, largest first: `font` itself, its narrow face,
// then the narrow face a pixel smaller each step down to `smallestPixels`.
std::vector<QFont> shrinkingFonts(const QFont& font, int smallestPixels);

// The first of shrinkingFonts() in which `text` is at most `width` pixels
// wide; the smallest one when none is.
QFont fontToFit(const QFont& font, const QString& text, int width, int smallestPixels);

// fontToFit() over and over for the texts of one window, each text and width
// decided and measured once: a window repaints the same titles many times.
class FittedTexts {
public:
    FittedTexts(const QFont& font, int smallestPixels);

    // The font fontToFit(font, text, width, smallestPixels) gives, with the
    // measures of `text` in it.
    const MeasuredFont& fit(const QString& text, int width) const;

private:
    std::vector<MeasuredFont> m_fonts;
    mutable QHash<std::pair<QString, int>, std::size_t> m_chosen;
};

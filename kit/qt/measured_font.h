#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// A font with the measures of the texts set in it, each text measured once.
// Measuring a text shapes it anew every time; a scorecard of a long game
// sets the same few codes ("1B", "6-4-3", "RBIs: 1") in every box and tries
// each in several sizes before it fits.
class MeasuredFont {
public:
    explicit MeasuredFont(const QFont& font);

    struct Measure {
        int advance = 0; // QFontMetrics::horizontalAdvance
        QRect letters;   // QFontMetrics::tightBoundingRect, from the baseline
    };

    const QFont& font() const { return m_font; }
    int ascent() const { return m_ascent; }
    int height() const { return m_height; }
    Measure measure(const QString& text) const;
    // drawTextAt(painter, at.x(), at.y(), text) in this font, from the
    // glyphs shaped the first time.
    void draw(QPainter& painter, QPoint at, const QString& text) const;

private:
    QFont m_font;
    QFontMetrics m_metrics;
    int m_ascent;
    int m_height;
    mutable QHash<QString, Measure> m_measures;
    mutable QHash<QString, QList<QGlyphRun>> m_glyphs;
};

#include "kit/qt/measured_font.h"

#include "kit/qt/text_placement.h"
#include "kit/qt/whole_pixels.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// The shorthand's texts are few, but the fielders' sequences and the RBI
// counts are open-ended: past this many the measures start over.
constexpr qsizetype kMostMeasures = 4096;

} // namespace

MeasuredFont::MeasuredFont(const QFont& font)
    : m_font(font), m_metrics(font), m_ascent(m_metrics.ascent()), m_height(m_metrics.height()) {}

MeasuredFont::Measure MeasuredFont::measure(const QString& text) const {
    auto found = m_measures.constFind(text);
    if (found == m_measures.constEnd()) {
        if (m_measures.size() >= kMostMeasures) {
            m_measures.clear();
        }
        found = m_measures.insert(
            text, Measure{m_metrics.horizontalAdvance(text), m_metrics.tightBoundingRect(text)});
    }
    return found.value();
}

void MeasuredFont::draw(QPainter& painter, QPoint at, const QString& text) const {
    painter.setFont(m_font);
    // A printer or a PDF gets the text itself, which a PDF keeps searchable.
    if (!drawsWholePixels(painter)) {
        drawTextAt(painter, at.x(), at.y(), text);
        return;
    }
    auto found = m_glyphs.constFind(text);
    if (found == m_glyphs.constEnd()) {
        if (m_glyphs.size() >= kMostMeasures) {
            m_glyphs.clear();
        }
        QTextLayout layout(text, m_font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        // The glyphs stand on the line's baseline; drawTextAt rounds it.
        const qreal baseline = line.ascent();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions) {
                position.ry() -= baseline;
            }
            run.setPositions(positions);
        }
        found = m_glyphs.insert(text, runs);
    }
    for (const QGlyphRun& run : found.value()) {
        painter.drawGlyphRun(QPointF(at.x(), at.y() + m_ascent), run);
    }
}

/*
 * Shows a table larger than its window by painting the whole of it shifted by the scroll bars'
 * values. The painter measures and draws from the context, which the view holds by reference, so
 * the context must outlive the view and tableChanged has to follow a change to it. Both that call
 * and a resize go through updateRange, which derives the scroll ranges from the table and viewport
 * sizes.
 */
#include "stats/qt/stats_view.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

TStatsView::TStatsView(QWidget* parent, const StatsContext& context)
    : QAbstractScrollArea(parent), m_context(context), m_painter(StatsTablePainter::tableFont()) {
    setObjectName(QStringLiteral("StatsView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroller moves 12 pixels a step.
    horizontalScrollBar()->setSingleStep(12);
    verticalScrollBar()->setSingleStep(12);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateRange();
}

void TStatsView::tableChanged() {
    updateRange();
    viewport()->update();
}

QImage TStatsView::picture() const {
    QImage image(m_painter.size(m_context), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_painter.paint(painter, m_context);
    return image;
}

int TStatsView::headingHeight() const {
    return m_painter.headingHeight(m_context);
}

void TStatsView::showTop() {
    verticalScrollBar()->setValue(0);
}

QSize TStatsView::sizeHint() const {
    // The whole table beside its two scroll bars, which are always there.
    const int frame = 2 * frameWidth();
    return m_painter.size(m_context) + QSize(frame + verticalScrollBar()->sizeHint().width(),
                                             frame + horizontalScrollBar()->sizeHint().height());
}

void TStatsView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int across = -horizontalScrollBar()->value();
    const int down = -verticalScrollBar()->value();
    painter.save();
    painter.translate(across, down);
    m_painter.paint(painter, m_context);
    painter.restore();
    // Unscrolled, the first pass already left the heading in its place.
    if (down == 0) {
        return;
    }
    // The heading rows stay where they are while the rows scroll under
    // them; only the columns move across.
    const QRect heading(0, 0, viewport()->width(), headingHeight());
    painter.setClipRect(heading);
    // Blanks the rows the first pass drew here, which would otherwise show through the heading.
    painter.fillRect(heading, viewport()->palette().color(viewport()->backgroundRole()));
    painter.translate(across, 0);
    m_painter.paint(painter, m_context);
}

void TStatsView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateRange();
}

void TStatsView::updateRange() {
    const QSize table = m_painter.size(m_context);
    const QSize shown = viewport()->size();
    // A table 900 wide in a viewport 600 wide scrolls from 0 to 300; one that fits would give a
    // negative maximum, so it gets 0.
    horizontalScrollBar()->setRange(0, std::max(0, table.width() - shown.width()));
    verticalScrollBar()->setRange(0, std::max(0, table.height() - shown.height()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setPageStep(shown.height());
}

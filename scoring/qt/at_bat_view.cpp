#include "scoring/qt/at_bat_view.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>

TAtBatView::TAtBatView(QWidget* parent, const AtBat& atBat, NamesSource names)
    : QWidget(parent), m_atBat(atBat), m_names(std::move(names)) {
    setObjectName(QStringLiteral("atBatView"));
    setFixedSize(AtBatPainter::kWidth, AtBatPainter::kHeight);
}

void TAtBatView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_painter.paint(m_atBat, m_names ? m_names() : AtBatPictureNames{}));
}

std::optional<HitLocation> TAtBatView::captureHitLocation() {
    m_hit.reset();
    m_capturing = true;
    setCursor(Qt::CrossCursor);
    // Clicks anywhere come here while capturing; only one on the picture counts.
    grabMouse(Qt::CrossCursor);
    QEventLoop waiting;
    m_stopWaiting = [&waiting] { waiting.quit(); };
    waiting.exec();
    m_stopWaiting = nullptr;
    return m_hit;
}

void TAtBatView::mousePressEvent(QMouseEvent* event) {
    if (!m_capturing || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint click = event->position().toPoint();
    if (!rect().contains(click)) {
        return;
    }
    m_hit = HitLocation{static_cast<int16_t>(click.x()), static_cast<int16_t>(click.y())};
    endCapture();
    update();
}

void TAtBatView::hideEvent(QHideEvent* event) {
    endCapture();
    QWidget::hideEvent(event);
}

void TAtBatView::endCapture() {
    if (!m_capturing) {
        return;
    }
    m_capturing = false;
    releaseMouse();
    unsetCursor();
    if (m_stopWaiting) {
        m_stopWaiting();
    }
}

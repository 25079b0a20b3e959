/*
 * Paints the at-bat's picture afresh at each paint event and, on request, turns one click on it
 * into a hit location. captureHitLocation blocks in a local event loop, so other events still run
 * meanwhile; mousePressEvent or hideEvent gets it going again through endCapture. A hit is stored
 * before the capture ends, so an empty m_hit tells the caller that no place was given.
 */
#include "scoring/qt/at_bat_view.h"

#include "kit/qt/text_placement.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPromptHeight = 24;
const QColor kPromptBackground(255, 255, 160);

} // namespace

// The at-bat is held by reference: it must outlive the view, and a change to it shows at the next
// update().
TAtBatView::TAtBatView(QWidget* parent, const AtBat& atBat, NamesSource names)
    : QWidget(parent), m_atBat(atBat), m_names(std::move(names)) {
    setObjectName(QStringLiteral("atBatView"));
    setFixedSize(AtBatPainter::kWidth, AtBatPainter::kHeight);
}

void TAtBatView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_painter.paint(m_atBat, m_names ? m_names() : AtBatPictureNames{}));
    if (m_capturing) {
        // The question stands where the scorer looks: on the field itself,
        // in a band across the picture's foot.
        const QRect band(0, height() - kPromptHeight, width(), kPromptHeight);
        painter.fillRect(band, kPromptBackground);
        painter.setPen(Qt::black);
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        painter.setFont(programFont(QStringLiteral("Arial"), 15, 600));
        painter.drawText(band, Qt::AlignCenter, QStringLiteral("Where was ball hit?"));
    }
}

std::optional<HitLocation> TAtBatView::captureHitLocation(std::function<void()> refused) {
    m_hit.reset();
    m_refused = std::move(refused);
    m_capturing = true;
    update();
    setCursor(Qt::CrossCursor);
    // Clicks anywhere come here while capturing; only one on the picture counts.
    grabMouse(Qt::CrossCursor);
    QEventLoop waiting;
    m_stopWaiting = [&waiting] { waiting.quit(); };
    waiting.exec();
    // The callback refers to the local loop, so it must not outlive this call.
    m_stopWaiting = nullptr;
    return m_hit;
}

void TAtBatView::mousePressEvent(QMouseEvent* event) {
    if (!m_capturing || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint click = event->position().toPoint();
    // Grabbed clicks can lie outside the view: with a width of 175, x = 175 or x = -1 is refused.
    if (!rect().contains(click)) {
        if (m_refused) {
            m_refused();
        }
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
    // Hiding also happens with no capture running; then there is no grab to release and no loop to
    // stop.
    if (!m_capturing) {
        return;
    }
    m_capturing = false;
    m_refused = nullptr;
    releaseMouse();
    unsetCursor();
    update();
    if (m_stopWaiting) {
        m_stopWaiting();
    }
}

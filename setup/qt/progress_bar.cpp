/*
 * Draws the bar from one clamped value, asking for a repaint only when that value changes.
 */
#include "setup/qt/progress_bar.h"

#include <algorithm>

#include <QPainter>

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TProgressBar::setValue(int value) {
    const int held = std::clamp(value, 0, 100);
    if (held != m_value) {
        m_value = held;
        update();
    }
}

QSize TProgressBar::sizeHint() const {
    return {300, 22};
}

void TProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Multiplied before dividing, as these are whole numbers: 300 wide at 50 gives 150, while 50 /
    // 100 first would give 0.
    painter.fillRect(QRect(0, 0, width() * m_value / 100, height()), QColor(128, 0, 0));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "kit/qt/caption_width.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {

// An icon and three buttons of a title bar, with their gaps and the frame's
// edges: openbox's, Xfwm's and Metacity's themes all stay within it.
constexpr int kTitleBarButtons = 120;

} // namespace

int captionWidth(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarButtons;
}

void widenForCaption(QWidget& window) {
    const int needed = captionWidth(window.windowTitle());
    if (window.maximumWidth() < needed) {
        window.setMaximumWidth(needed);
    }
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    if (window.width() < needed) {
        window.resize(needed, window.height());
    }
}

#include "app/qt/splash_window.h"

#include "app/window_layout.h"
#include "kit/qt/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picturePixmap(Picture::Splash)) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const PixelRect place =
        splashPlacement({desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                        m_picture.width(), m_picture.height());
    setGeometry(place.x, place.y, place.width, place.height);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // One to one from the top left; the widget is too narrow for the
    // picture's last columns, which stay unseen.
    QPainter(this).drawPixmap(0, 0, m_picture);
}

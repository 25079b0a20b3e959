#pragma once

#include <QPixmap>
#include <QWidget>

// The start-up picture, on the screen by itself while the tune plays.
class SplashWindow final : public QWidget {
public:
    SplashWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

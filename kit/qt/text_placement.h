#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

// Texts placed as the program's drawings place them: by the top left corner
// of the text, or centred on a column, never by the baseline.

inline void drawTextAt(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

inline void drawTextCentred(QPainter& painter, int centreX, int y, const QString& text) {
    drawTextAt(painter, centreX - painter.fontMetrics().horizontalAdvance(text) / 2, y, text);
}

// A face by name with a pixel height and a weight of the old scale
// (400 regular, 600 semi-bold, 700 bold).
inline QFont programFont(const QString& face, int pixelHeight, int weight) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight >= 700 ? QFont::Bold : weight >= 600 ? QFont::DemiBold : QFont::Normal);
    return font;
}

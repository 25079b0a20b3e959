#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Fills, from `seed`, every pixel reachable through its four neighbours
// without crossing a pixel of `border`, as the old painting routines'
// flood fill did. The pictures outline what may be filled in that colour:
// the count boxes of a scorecard cell, the diamond inside a runner's path.
// A seed outside the image, or on the border colour, fills nothing.
void floodFill(QImage& image, QPoint seed, QColor fill, QColor border = Qt::black);

#pragma once

#include "resources/pictures.h"

#include <cstdint>
#include <vector>

#include <QImage>

// Draws one of the program's pictures.
QImage drawPicture(Picture picture);

// Pictures by family, each in its own file.
QImage drawFieldPicture();
QImage drawFieldOutline();
QImage drawPrintCell();
QImage drawCell(bool highlight);
QImage drawSplash();
QImage drawScoreboard();
QImage drawTile();
QImage drawBall(int size);
QImage drawRunner();
QImage drawSeasonArrow(bool up);
QImage drawIcon(int which);
// Icon WHICH drawn SIZE pixels square: the desktop's menu and file manager
// take the program's icon in the theme's sizes.
QImage drawIconAt(int which, int size);

// The samples of kvb.wav: every clip at its own position, 22050 Hz mono.
inline constexpr uint32_t kSampleRate = 22050;
std::vector<int16_t> composeSounds();

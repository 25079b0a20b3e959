#pragma once

#include "resources/pictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, built into the program. A missing picture comes
// back null, which draws as nothing.
QImage pictureImage(Picture picture);
QPixmap picturePixmap(Picture picture);
QIcon pictureIcon(Picture picture);

/*
 * Builds a picture's resource path in one place and loads it as whichever Qt image type the caller
 * needs.
 */
#include "kit/qt/pictures.h"

namespace {

QString resourcePath(Picture picture) {
    return QStringLiteral(":/pictures/") + QString::fromLatin1(pictureFileName(picture));
}

} // namespace

QImage pictureImage(Picture picture) {
    return QImage(resourcePath(picture));
}

QPixmap picturePixmap(Picture picture) {
    return QPixmap(resourcePath(picture));
}

QIcon pictureIcon(Picture picture) {
    return QIcon(resourcePath(picture));
}

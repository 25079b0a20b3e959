// Draws the program's pictures and composes its sound file, and with an icon
// folder also the program's icon in each size given, for the desktop's theme
// (kvb-SIZE.png):
//   resgen PICTURE_FOLDER WAVE_FILE [ICON_FOLDER SIZE...]

#include "app/wave_file.h"
#include "tools/resgen/resgen.h"

#include <cstdio>
#include <fstream>

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

// Writes the output files in a fixed order: desktop icons when a third argument is given, then the
// pictures, then the wave file. For each entry of kAllPictures, main has drawPicture choose the
// drawing function and saves the result as a PNG. The first failure prints a message to stderr and
// ends the run with status 1, leaving files already written in place.
QImage drawPicture(Picture picture) {
    switch (picture) {
    case Picture::Cell:
        return drawCell(false);
    case Picture::CellHighlight:
        return drawCell(true);
    case Picture::Field:
        return drawFieldPicture();
    case Picture::Splash:
        return drawSplash();
    case Picture::Scoreboard:
        return drawScoreboard();
    case Picture::Tile:
        return drawTile();
    case Picture::FieldOutline:
        return drawFieldOutline();
    case Picture::PrintCell:
        return drawPrintCell();
    case Picture::Ball:
        return drawBall(40);
    case Picture::Baseball:
        return drawBall(64);
    case Picture::Runner:
        return drawRunner();
    case Picture::SeasonUp:
        return drawSeasonArrow(true);
    case Picture::SeasonDown:
        return drawSeasonArrow(false);
    case Picture::Icon0:
        return drawIcon(0);
    case Picture::Icon1:
        return drawIcon(1);
    }
    // A value without a case yields a null image, whose save fails, so main reports the picture as
    // not written.
    return {};
}

namespace {

// Sizes are checked one at a time as they are drawn, so with 48 and then 2000 the 48 pixel icon is
// written before 2000 is refused. An empty list only makes the folder.
bool drawDesktopIcons(const QString& folderName, const QStringList& sizes) {
    const QDir folder(folderName);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "resgen: cannot make %s\n", qPrintable(folderName));
        return false;
    }
    for (const QString& sizeText : sizes) {
        bool number = false;
        const int size = sizeText.toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "resgen: %s is not an icon size\n", qPrintable(sizeText));
            return false;
        }
        // The name uses the parsed number, not the text: an argument of 048 gives kvb-48.png.
        const QString path = folder.filePath(QStringLiteral("kvb-%1.png").arg(size));
        if (!drawIconAt(0, size).save(path, "PNG")) {
            std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Text on the pictures needs fonts, which need an application object;
    // no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable while constructing this object, so it must be set before. The
    // constructor also takes Qt's own options out of argc and argv, so the arguments are counted
    // only afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: resgen PICTURE_FOLDER WAVE_FILE [ICON_FOLDER SIZE...]\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "resgen: cannot make %s\n", argv[1]);
        return 1;
    }
    if (argc > 3) {
        QStringList sizes;
        for (int i = 4; i < argc; ++i) {
            sizes << QString::fromLocal8Bit(argv[i]);
        }
        if (!drawDesktopIcons(QString::fromLocal8Bit(argv[3]), sizes)) {
            return 1;
        }
    }
    for (const Picture picture : kAllPictures) {
        const QString path = folder.filePath(QString::fromLatin1(pictureFileName(picture)));
        if (!drawPicture(picture).save(path, "PNG")) {
            std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const std::vector<int16_t> samples = composeSounds();
    const std::vector<uint8_t> bytes = waveFileBytes(kSampleRate, samples);
    std::ofstream wave(argv[2], std::ios::binary | std::ios::trunc);
    wave.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // covers all three steps.
    if (!wave.flush()) {
        std::fprintf(stderr, "resgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// The desktop scorekeeping program.

#include "app/out_of_memory.h"
#include "app/qt/program.h"

#include <QApplication>

// The memory handler goes in first so that it also covers building the application. The
// QApplication must exist before applicationDirPath() is asked, and being declared earlier, it
// outlives program.
int main(int argc, char** argv) {
    endOnUnhandledOutOfMemory("kvb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Kestrova"));
    installFontSubstitutions();
    Program::Options options;
    options.programDirectory = QCoreApplication::applicationDirPath().toStdString();
    Program program(options);
    program.start();
    return QApplication::exec();
}

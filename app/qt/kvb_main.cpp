// The desktop scorekeeping program.

#include "app/qt/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Kestrova"));
    installFontSubstitutions();
    Program::Options options;
    options.programDirectory = QCoreApplication::applicationDirPath().toStdString();
    Program program(options);
    program.start();
    return QApplication::exec();
}

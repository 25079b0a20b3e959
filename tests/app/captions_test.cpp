/*
 * Opens several windows of the program and checks that each is at least as wide as its title bar
 * needs to show the caption whole. Every data row carries a function that opens one window and
 * returns its caption and width; the test function calls it and compares the width with an
 * estimate made from the font. Modal boxes are measured and closed by a handler that has to be in
 * place before they open.
 */
#include "flow/qt/score_windows.h"
#include "kit/qt/dialog_services.h"
#include "scoring/qt/runner_base_dialog.h"
#include "support/modal_driver.h"
#include "support/sample_records.h"
#include "teams/qt/courtesy_dialogs.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QtTest>

namespace {

// The least a title bar needs to show `caption` whole: the caption in bold
// and a window icon with minimize, maximize and close buttons, about 25
// pixels each with their gaps as openbox draws them (which draws all three
// whatever the window asks for).
int leastForCaption(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // A caption 140 pixels wide in bold needs 140 + 4 * 25 = 240 pixels.
    return QFontMetrics(bold).horizontalAdvance(caption) + 4 * 25;
}

// Opens a window of the program and gives its caption and width once it is
// shown.
using OpenWindow = std::function<std::pair<QString, int>()>;

// Measures while the window is visible and returns plain values, since the window is gone once the
// row's function ends.
template <typename Window> std::pair<QString, int> shown(Window& window) {
    window.show();
    const std::pair<QString, int> seen{window.windowTitle(), window.frameGeometry().width()};
    window.hide();
    return seen;
}

} // namespace

// Lets Qt Test keep an OpenWindow in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(OpenWindow)

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreWideEnoughForTheirCaptions_data() {
        QTest::addColumn<OpenWindow>("open");
        QTest::newRow("message box") << OpenWindow([] {
            std::pair<QString, int> seen;
            // Set up first because messageBox does not return until the box is closed. The handler
            // notes the measurements and then accepts the box; without that the row would hang.
            whenModal([&seen](QWidget* box) {
                seen = {box->windowTitle(), box->frameGeometry().width()};
                static_cast<QMessageBox*>(box)->accept();
            });
            messageBox(nullptr, QStringLiteral("Select a Substitution to Remove"),
                       QStringLiteral("No Substitution Selected"), kBoxOk | kIconExclamation);
            return seen;
        });
        // With so short a text, the caption alone has to make the box wide enough.
        QTest::newRow("message box, caption longer than its text") << OpenWindow([] {
            std::pair<QString, int> seen;
            whenModal([&seen](QWidget* box) {
                seen = {box->windowTitle(), box->frameGeometry().width()};
                static_cast<QMessageBox*>(box)->accept();
            });
            messageBox(nullptr, QStringLiteral("Disk full."),
                       QStringLiteral("Recovery File Not Written"), kBoxOk | kIconExclamation);
            return seen;
        });
        QTest::newRow("courtesy runner") << OpenWindow([] {
            TCourtesyRunnerDialog dialog(nullptr, "Select Courtesy Runner For Jay Kent",
                                         {"3 Lou Cain", "6 Al Reyes"});
            return shown(dialog);
        });
        QTest::newRow("runner diamond") << OpenWindow([] {
            RunnerDialogPositions positions;
            positions.panelOpenedAt(QRect(800, 60, 185, 442));
            TRunnerBaseDialog diamond(nullptr, "Bartholomew Fitzwilliams", 1, true, positions);
            return shown(diamond);
        });
        QTest::newRow("pitcher window") << OpenWindow([] {
            GameDocument game = gameReadyToStart();
            ProgramValues values = scoringValues();
            const AtBat working;
            PitcherStatsWindow window(nullptr, game, values, working);
            return shown(window);
        });
    }

    void windowsAreWideEnoughForTheirCaptions() {
        QFETCH(OpenWindow, open);
        const auto [caption, width] = open();
        // An empty caption would need just the 100 pixels for icon and buttons, and the width
        // check would prove little.
        QVERIFY(!caption.isEmpty());
        QVERIFY2(width >= leastForCaption(caption),
                 qPrintable(QStringLiteral("%1: %2 wide, %3 needed")
                                .arg(caption)
                                .arg(width)
                                .arg(leastForCaption(caption))));
    }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"

/*
 * Drives the setup dialog as a user would: it fills in the destination, presses OK, answers
 * message boxes, then reads the labels, the progress bar and the files on disk. The slots share
 * one TempFolder, where initTestCase lays out a distribution before the others run. A message box
 * blocks the code that opened it, so its answer is queued through answerNextBox or whenModal
 * before the click that brings it up.
 */
#include "setup/qt/progress_bar.h"
#include "setup/qt/setup_dialog.h"
#include "setup/setup_fixture.h"
#include "support/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace fs = std::filesystem;

namespace {

// Both strings stay empty if no message box was answered, so a comparison with the expected text
// then fails.
struct BoxSeen {
    QString caption;
    QString text;
};

// Answers the next message box (above `opener`, when it is modal) with the
// button captioned `answer` and records what it said.
void answerNextBox(const QString& answer, BoxSeen& seen, QWidget* opener = nullptr) {
    // The callback can run after this function has returned. It therefore copies `answer`, but
    // holds `seen` by reference, so the caller's BoxSeen must live until the box is answered.
    whenModal(
        [answer, &seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                return;
            }
            seen = {box->windowTitle(), box->text()};
            for (QAbstractButton* button : box->buttons()) {
                // Captions may carry a mnemonic mark, as in "&No". text() returns a copy, so
                // removing the mark leaves the button as it is. Without a matching caption nothing
                // is clicked.
                if (button->text().remove(QLatin1Char('&')) == answer) {
                    button->click();
                }
            }
        },
        opener);
}

} // namespace

// QTest runs the private slots in the order they are declared, with initTestCase first, all on
// this one object. Files that a slot leaves under `work` are still there for the next.
class SetupDialogTest : public QObject {
    Q_OBJECT

private:
    // Declared first because the members below build their paths from it; it is also destroyed
    // last, after HOME has been restored.
    TempFolder work;
    fs::path source = work / "dist";
    MenuFolders menus{work / "share", work / "config"};
    ScopedVariable home{"HOME", work.path().c_str()};

    std::unique_ptr<TSetupDialog> makeDialog() {
        const fs::path inf = source / "setup.inf";
        return std::make_unique<TSetupDialog>(readSetupInf(inf), inf, source, menus);
    }

private slots:
    void initTestCase() {
        writeFile(source / "kvb", sampleBytes(3000));
        writeFile(source / "kvb.wav", sampleBytes(7000));
        QVERIFY(!compressed(source / "kvb.wav").empty());
        // The total of 10000 is the sum of the expanded sizes, 3000 + 7000, although kvb.wav is
        // installed from its compressed form kvb.wav_.
        writeFile(source / "setup.inf", "Setup for Baseball Kestrova\nkestrova\nRead Me\nkvb\n"
                                        "kvb.wav\n10000, 2\nkvb,kvb\nkvb.wav_,kvb.wav\n");
    }

    void opensWithTheValuesOfSetupInf() {
        auto dialog = makeDialog();
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Setup for Baseball Kestrova"));
        QCOMPARE(child<QLineEdit>(dialog.get(), "source")->text(),
                 QString::fromStdString(source.string()));
        // HOME is the test's own folder, so the folder name "kestrova" from setup.inf becomes work
        // / "kestrova".
        QCOMPARE(child<QLineEdit>(dialog.get(), "destination")->text(),
                 QString::fromStdString((work / "kestrova").string()));
        QCOMPARE(child<QLabel>(dialog.get(), "bytes")->text(),
                 QStringLiteral("0 Bytes/10000 Bytes"));
        QCOMPARE(child<QLabel>(dialog.get(), "percent")->text(), QStringLiteral(" 0% Complete"));
        QCOMPARE(child<TProgressBar>(dialog.get(), "progress")->value(), 0);
    }

    void aLatin1CaptionIsShownAsWritten() {
        const fs::path latin1 = work / "latin1";
        writeFile(latin1 / "setup.inf", "Installation de Baseball Kestrova \xE9t\xE9\nkestrova\n");
        const fs::path inf = latin1 / "setup.inf";
        TSetupDialog dialog(readSetupInf(inf), inf, latin1, menus);
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("Installation de Baseball Kestrova \u00E9t\u00E9"));
    }

    void okOnAnExistingDestinationAsksAndNoLeavesAllAsItWas() {
        const fs::path destination = work / "My Programs";
        writeFile(destination / "kvb", "last season");
        auto dialog = makeDialog();
        dialog->show();
        child<QLineEdit>(dialog.get(), "destination")
            ->setText(QString::fromStdString(destination.string()));
        BoxSeen seen;
        // Queued first, because click() returns only after the box has been closed.
        answerNextBox(QStringLiteral("No"), seen);
        child<QPushButton>(dialog.get(), "ok")->click();
        QCOMPARE(seen.text, QStringLiteral("Destination Already Exists.  Continue ?"));
        QCOMPARE(seen.caption, QStringLiteral("Directory Already Exists"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(namesIn(destination), std::vector<std::string>{"kvb"});
        QCOMPARE(readFile(destination / "kvb"), std::string("last season"));
        // Holds only while no earlier slot has installed anything:
        // anInstallRunsToOneHundredPercentAndCloses creates menu entries there, so it has to stay
        // below this one.
        QVERIFY(!fs::exists(work / "share"));
        QCOMPARE(child<TProgressBar>(dialog.get(), "progress")->value(), 0);
    }

    void anInstallRunsToOneHundredPercentAndCloses() {
        // The whole path, blanks and all, is the destination.
        const fs::path destination = work / "Baseball Programs";
        auto dialog = makeDialog();
        child<QLineEdit>(dialog.get(), "destination")
            ->setText(QString::fromStdString(destination.string()));
        BoxSeen seen;
        // exec() blocks until the dialog closes, so all input is queued beforehand. The first
        // callback receives the dialog, queues the answer for a box above it, and only then
        // presses OK. The destination is new, so the first box to come is the closing message, not
        // the question about an existing folder.
        whenModal([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                // The dialog itself is up: press OK and answer the box it brings.
                answerNextBox(QStringLiteral("OK"), seen, modal);
                child<QPushButton>(modal, "ok")->click();
            }
        });
        QCOMPARE(dialog->exec(), 1);
        QCOMPARE(seen.caption, QStringLiteral("Setup Complete"));
        QCOMPARE(seen.text, QStringLiteral("Baseball Kestrova has been successfully installed and "
                                           "added to the Quorvel Software program group."));
        // The dialog is closed but not destroyed, so its widgets still show the state after the
        // last file.
        QCOMPARE(child<TProgressBar>(dialog.get(), "progress")->value(), 100);
        QCOMPARE(child<QLabel>(dialog.get(), "percent")->text(), QStringLiteral("100% Complete"));
        QCOMPARE(child<QLabel>(dialog.get(), "bytes")->text(),
                 QStringLiteral("10000 Bytes/10000 Bytes"));
        QCOMPARE(child<QLabel>(dialog.get(), "file")->text(), QStringLiteral("kvb.wav_"));
        QCOMPARE(child<QLabel>(dialog.get(), "fileDestination")->text(),
                 QString::fromStdString((destination / "kvb.wav").string()));
        QCOMPARE(readFile(destination / "kvb.wav"), sampleBytes(7000));
        QVERIFY(fs::exists(programEntryPath(menus)));
    }

    void theBarFillsItsShareInDarkRed() {
        TProgressBar bar;
        bar.resize(200, 20);
        // 25% of 200 pixels puts the edge at x = 50; the samples at 48 and 52 lie two pixels to
        // either side of it.
        bar.setValue(25);
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(128, 0, 0));
        QCOMPARE(image.pixelColor(48, 10), QColor(128, 0, 0));
        QCOMPARE(image.pixelColor(52, 10), QColor(Qt::white));
        // Values above the range are clamped, so 140 becomes 100.
        bar.setValue(140);
        QCOMPARE(bar.value(), 100);
    }
};

// Supplies a main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SetupDialogTest)
#include "setup_dialog_test.moc"

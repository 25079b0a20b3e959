/*
 * Drives message boxes and a modal dialog as a user would, and compares what they show and return.
 * A modal call blocks its caller, so each test queues a zero-delay timer first; the timer fires
 * inside the modal event loop and clicks or presses Escape there. For message boxes the timer also
 * copies what was on show into a BoxSeen that the test owns and examines once the call has
 * returned.
 */
#include "kit/qt/dialog_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {

// The timer writes into this by reference, so it has to outlive the messageBox call it was queued
// for.
struct BoxSeen {
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
};

// Answers the next message box by clicking the button captioned `answer`, or
// with Escape when `answer` is empty, and reports what the box showed.
void answerNextBox(const QString& answer, BoxSeen& seen) {
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            // A caption may carry an ampersand that marks its shortcut key; it is dropped so that
            // "&Yes" compares equal to "Yes".
            seen.buttons << button->text().remove(QLatin1Char('&'));
        }
        if (answer.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
            }
        }
    });
}

} // namespace

class DialogServicesTest : public QObject {
    Q_OBJECT

private slots:
    // The type adds a button set and an icon: 4 gives Yes and No without an icon, and 36 = 32 + 4
    // gives the same buttons with the question icon. Escape returns 2 for OK/Cancel, 7 for Yes/No
    // and, where OK is the sole button, OK's own 1.
    void messageBoxReturnsTheButtonPressed_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        const QStringList ok = {QStringLiteral("OK")};
        const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
        QTest::newRow("OK") << 0 << QStringLiteral("OK") << 1 << ok << int(QMessageBox::NoIcon);
        QTest::newRow("OK, exclamation")
            << 48 << QStringLiteral("OK") << 1 << ok << int(QMessageBox::Warning);
        QTest::newRow("OK, information, Escape")
            << 64 << QString() << 1 << ok << int(QMessageBox::Information);
        QTest::newRow("Yes") << 4 << QStringLiteral("Yes") << 6 << yesNo
                             << int(QMessageBox::NoIcon);
        QTest::newRow("No, question")
            << 36 << QStringLiteral("No") << 7 << yesNo << int(QMessageBox::Question);
        QTest::newRow("Yes/No, Escape") << 4 << QString() << 7 << yesNo << int(QMessageBox::NoIcon);
        QTest::newRow("OK/Cancel, Escape")
            << 1 << QString() << 2 << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}
            << int(QMessageBox::NoIcon);
    }
    void messageBoxReturnsTheButtonPressed() {
        QFETCH(int, type);
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        BoxSeen seen;
        answerNextBox(answer, seen);
        QCOMPARE(messageBox(nullptr, QStringLiteral("Detected More than 3 Players On Base!"),
                            QStringLiteral("Can't Auto Advance Previous Players"), type),
                 result);
        QCOMPARE(seen.caption, QStringLiteral("Can't Auto Advance Previous Players"));
        QCOMPARE(seen.text, QStringLiteral("Detected More than 3 Players On Base!"));
        // Sorting both lists leaves the order of the buttons out of the comparison, since Qt lays
        // them out differently by platform.
        seen.buttons.sort();
        buttons.sort();
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(int(seen.icon), icon);
    }

    // The message box breaks its lines where it must, never inside "at-bats".
    void aHyphenatedWordStaysOnOneLine() {
        BoxSeen seen;
        answerNextBox(QStringLiteral("Yes"), seen);
        messageBox(nullptr,
                   QStringLiteral("Scoring of this game stopped without saving it. Continue from "
                                  "the at-bats kept since it was last saved?"),
                   QStringLiteral("Recover Game?"), kBoxYesNo | kIconQuestion);
        // The search stops at the hyphen because the shown text may hold an invisible word joiner
        // (U+2060) right after it, which would break up "at-bats".
        const qsizetype word = seen.text.indexOf(QStringLiteral("at-"));
        QVERIFY(word > 0);
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, seen.text);
        // Offsets 1 to 4 cover the gaps inside "at-b", including the one on either side of a
        // joiner after the hyphen.
        for (qsizetype at = word + 1; at < word + 5; ++at) {
            lines.setPosition(at);
            QVERIFY2(!lines.isAtBoundary(), qPrintable(QString::number(at - word)));
        }
        QCOMPARE(QString(seen.text).remove(QChar(0x2060)).mid(word, 7), QStringLiteral("at-bats"));
    }

    void modalDialogClosesWithOneOrTwo() {
        ModalDialog dialog(nullptr);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        QCOMPARE(dialog.exec(), int(kResultOk));
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(kResultCancel));
        // A code other than the two standard results comes back from exec unchanged.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(1002); });
        QCOMPARE(dialog.exec(), 1002);
    }
};

QTEST_MAIN(DialogServicesTest)
#include "dialog_services_test.moc"

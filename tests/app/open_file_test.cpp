// The program opens a game or team file named on its command line, as Edit
// Game and Edit Team open one chosen in their file dialogs.

#include "app/qt/program.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "tests/support/sample_records.h"
#include "tests/support/ui_script.h"

#include <fstream>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both strings stay empty when no window opened, so a comparison with an expected caption then
// fails.
struct Opened {
    QString caption;
    QString text;
};

} // namespace

class OpenFileTest : public QObject {
    Q_OBJECT

private:
    // Starts the program on `path` and records the first modal window that
    // opens: its caption and, for a message box, its text. That window is
    // then closed with Escape. Nothing opened leaves the caption empty.
    Opened startOn(const std::filesystem::path& path) {
        Program::Options options;
        options.startDirectory = m_folder->path().toStdString();
        options.programDirectory = KVB_PROGRAM_DIR;
        options.soundDevice = "null";
        options.splashMilliseconds = 0;
        options.fileToOpen = path;
        // Declared before the program, this record and the script are destroyed after it. The step
        // below writes into the record by reference, so it has to outlive whatever can still run
        // that step.
        Opened opened;
        UiScript script;
        // The step is queued before start() because a modal dialog run with exec() holds its
        // caller until it closes. Queued afterwards, it might never get the chance to close the
        // window.
        script.then(
            []() -> QWidget* {
                QWidget* shown = QApplication::activeModalWidget();
                // A null answer means there is no window to act on yet. A modal window that exists
                // but is not visible counts as none.
                return shown != nullptr && shown->isVisible() ? shown : nullptr;
            },
            [&opened](QWidget* shown) {
                opened.caption = shown->windowTitle();
                // A message box gives its own text. Any other window gives the text of the first
                // line edit found among its children, which for a team is the team's name.
                if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                    opened.text = box->text();
                } else if (auto* name = shown->findChild<QLineEdit*>()) {
                    opened.text = name->text();
                }
                QTest::keyClick(shown, Qt::Key_Escape);
            });
        Program program(options);
        program.start();
        // A caption left empty says nothing opened.
        static_cast<void>(QTest::qWaitFor([&script] { return script.done(); }, 5000));
        return opened;
    }
    std::filesystem::path inFolder(const char* name) const {
        return std::filesystem::path(m_folder->path().toStdString()) / name;
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // Qt Test runs this before each test function and before each data row, so every row starts
    // with an empty folder and "missing.tem" cannot be left over from an earlier one.
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    void aTeamFileOpensInEditTeam() {
        Team team = nineManTeam("River Hawks");
        QVERIFY(writeTeamFile(team, inFolder("hawks.tem").string()).ok());
        const Opened opened = startOn(inFolder("hawks.tem"));
        QCOMPARE(opened.caption, QStringLiteral("Edit Team"));
        QCOMPARE(opened.text, QStringLiteral("River Hawks"));
    }

    void aGameFileOpensInEditGame() {
        GameDocument game = threeAtBatGame();
        ProgramValues values = scoringValues();
        // The upper-case extension checks that a game is recognised by .GAM as well as by the .gam
        // used in the damaged row below.
        QVERIFY(writeGameFile(game, inFolder("opener.GAM").string(), values).ok());
        QCOMPARE(startOn(inFolder("opener.GAM")).caption, QStringLiteral("Edit Game Information"));
    }

    // Empty bytes mean that the file is not created at all. The last column is a part of the
    // message, not the whole of it.
    void aFileThatCannotBeReadSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("damaged game") << QStringLiteral("damaged.gam") << QByteArray("not a game")
                                      << QStringLiteral("damaged.gam");
        QTest::newRow("missing team")
            << QStringLiteral("missing.tem") << QByteArray() << QStringLiteral("missing.tem");
        QTest::newRow("neither") << QStringLiteral("notes.txt") << QByteArray("a note")
                                 << QStringLiteral("is not a game file (.gam) or a team file");
    }
    void aFileThatCannotBeReadSaysSo() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const std::filesystem::path path = inFolder(name.toUtf8().constData());
        if (!bytes.isEmpty()) {
            std::ofstream(path, std::ios::binary) << bytes.toStdString();
        }
        const Opened opened = startOn(path);
        QCOMPARE(opened.caption, QStringLiteral("Cannot Read File"));
        QVERIFY2(opened.text.contains(says), qPrintable(opened.text));
        // For the missing file, this also checks that the failed attempt to open it did not create
        // it.
        if (bytes.isEmpty()) {
            QVERIFY(!std::filesystem::exists(path));
        }
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include below
// is needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"

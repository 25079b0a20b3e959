/*
 * Drives the game selection and team dialogs as a user would, by clicking named buttons and
 * reading the lists back. Before a test function runs, init() writes a new folder with three games
 * and a 2025 subfolder holding a fourth. Some tests hold the dialog object and press its buttons
 * directly; others call a function that blocks until its dialog closes, so a whenModal handler
 * must be in place before that call. Handlers nest where one dialog opens another.
 */
#include "stats/qt/pick_team_dialog.h"
#include "stats/qt/select_games_dialog.h"
#include "stats/selection_fixture.h"
#include "stats/stats_context.h"
#include "stats_ui_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

// The text must match exactly one row. A failed check returns from this helper only, and the
// calling test function runs on. Making the row current is also what updates the description the
// tests read.
void highlight(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}

} // namespace

class GameSelectionDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void selectTwiceSelectAllAndRemove();
    void bothRefusalsKeepTheDialogOpen();
    void foldersOpenOnDoubleClickAndTheListKeepsFullPaths();
    void plotSelectionHasNoClubList();
    void pickTeamChecksTheClubAtBat();

private:
    std::unique_ptr<TemporaryFolder> m_folder;
    // Tests copy this path into a local variable, because the dialog writes the folder it moves to
    // back into the path it was given.
    std::filesystem::path m_start;
};

// Qt Test calls this before each test function, so what one test chose or opened cannot reach the
// next.
void GameSelectionDialogsTest::init() {
    m_folder = std::make_unique<TemporaryFolder>();
    m_start = m_folder->path();
    writeGame(m_start / "game1.gam", "River Hawks", "Harbor Cats");
    writeGame(m_start / "game2.gam", "Harbor Cats", "River Hawks");
    writeGame(m_start / "game3.gam", "Dock Rats", "Harbor Cats");
    writeGame(m_start / "2025" / "opener.gam", "Dock Rats", "Bay Gulls");
}

// Follows the chosen games and the club list through select, select all and remove, with the club
// choice surviving as long as one of that club's games is left.
void GameSelectionDialogsTest::selectTwiceSelectAllAndRemove() {
    std::filesystem::path folder = m_start;
    TSelectGamesDialog dialog(nullptr, TSelectGamesDialog::Purpose::Statistics, folder);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Applicable Games To Analyze"));
    GameListPanel* games = dialog.gameList();
    QCOMPARE(rows(games->files()),
             texts({"game1.gam", "game2.gam", "game3.gam", "[..]", "[2025]", "[/]", "[~]"}));
    // The first game is highlighted and described on opening.
    QCOMPARE(games->description(), QStringLiteral("River Hawks\nvs\nHarbor Cats"));
    highlight(games->files(), QStringLiteral("game3.gam"));
    QCOMPARE(games->description(), QStringLiteral("Dock Rats\nvs\nHarbor Cats"));

    press(&dialog, "select");
    // The second press finds game3 already chosen and adds nothing, so the list below has one row.
    press(&dialog, "select");
    const QString game1 = QString::fromStdString((m_start / "game1.gam").string());
    const QString game2 = QString::fromStdString((m_start / "game2.gam").string());
    const QString game3 = QString::fromStdString((m_start / "game3.gam").string());
    QCOMPARE(rows(games->chosen()), QStringList{game3});
    QCOMPARE(items(dialog.clubList()), texts({"Harbor Cats", "Dock Rats"}));
    // Filling the club list chooses no club; the user has to do that.
    QCOMPARE(dialog.clubList()->currentIndex(), -1);

    press(&dialog, "selectAll");
    // The chosen games are in path order although game3 came first. The clubs keep the order they
    // were met in, so the Hawks go behind the Cats and Rats that game3 brought.
    QCOMPARE(rows(games->chosen()), (QStringList{game1, game2, game3}));
    QCOMPARE(items(dialog.clubList()), texts({"Harbor Cats", "Dock Rats", "River Hawks"}));

    // Choosing Dock Rats, then removing a game of the Hawks and the Cats: the
    // Hawks stay (game 2 has them), and so does the choice.
    dialog.clubList()->setCurrentIndex(1);
    highlight(games->chosen(), game1);
    press(&dialog, "remove");
    QCOMPARE(rows(games->chosen()), (QStringList{game2, game3}));
    QCOMPARE(items(dialog.clubList()), texts({"Harbor Cats", "Dock Rats", "River Hawks"}));
    // Removing the Hawks' last game drops them; Dock Rats stay chosen.
    highlight(games->chosen(), game2);
    press(&dialog, "remove");
    // Only game3 is left, Dock Rats at Harbor Cats, so both of its clubs remain.
    QCOMPARE(items(dialog.clubList()), texts({"Harbor Cats", "Dock Rats"}));
    QCOMPARE(dialog.clubList()->currentText(), QStringLiteral("Dock Rats"));
    // Removing the Rats' only game takes the choice with them.
    highlight(games->chosen(), game3);
    press(&dialog, "remove");
    QCOMPARE(dialog.clubList()->count(), 0);
    QCOMPARE(dialog.clubList()->currentIndex(), -1);
    // Remove with nothing highlighted does nothing.
    press(&dialog, "remove");
    QVERIFY(rows(games->chosen()).isEmpty());
}

// A press that opens a message box does not return until the box is closed, so the handler for the
// next box is set before the press that brings it up. The run is: OK without a game, first
// refusal, select a game, OK without a club, second refusal, choose the Hawks, OK. The dialog is
// the same one throughout, which shows that neither refusal closed it.
void GameSelectionDialogsTest::bothRefusalsKeepTheDialogOpen() {
    std::filesystem::path folder = m_start;
    StatsContext context;
    QStringList seen;
    whenModal([&](QWidget* dialog) {
        whenModal(
            [&](QWidget* box) {
                seen << answerBox(box);
                press(dialog, "select");
                whenModal(
                    [&](QWidget* second) {
                        seen << answerBox(second);
                        auto* clubs = child<QComboBox>(dialog, "clubs");
                        clubs->setCurrentIndex(clubs->findText(QStringLiteral("River Hawks")));
                        press(dialog, "ok");
                    },
                    dialog);
                press(dialog, "ok");
            },
            dialog);
        press(dialog, "ok");
    });
    QVERIFY(selectStatisticsGames(nullptr, folder, context));
    QCOMPARE(seen, texts({"No Game Selected: Must Select at least one Game to Analyze",
                          "No Team Selected: Must Choose a Team to Analyze"}));
    // No row was highlighted by the test: Select took game1, which is highlighted when the dialog
    // opens.
    QCOMPARE(context.gameFiles, std::vector<std::string>{(m_start / "game1.gam").string()});
    QCOMPARE(QString::fromStdString(textOf(context.teamName)), QStringLiteral("River Hawks"));
}

void GameSelectionDialogsTest::foldersOpenOnDoubleClickAndTheListKeepsFullPaths() {
    std::filesystem::path folder = m_start;
    TSelectGamesDialog dialog(nullptr, TSelectGamesDialog::Purpose::Statistics, folder);
    // The mouse events below need real item positions, which the list has only once it is laid out
    // and shown.
    dialog.show();
    GameListPanel* games = dialog.gameList();
    press(&dialog, "selectAll");
    highlight(games->files(), QStringLiteral("[2025]"));
    // Select on a folder chooses nothing.
    press(&dialog, "select");
    QCOMPARE(games->chosen()->count(), 3);
    QListWidgetItem* item = games->files()->currentItem();
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list widget.
    const QPoint at = games->files()->visualItemRect(item).center();
    QTest::mouseClick(games->files()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(games->files()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(rows(games->files()), texts({"opener.gam", "[..]", "[/]", "[~]"}));
    // The caller's path variable has moved along with the dialog.
    QCOMPARE(folder, m_start / "2025");
    // After a folder change the description is the folder's *.gam pattern, not a game; Select
    // still takes opener.gam without a highlight from the test.
    QCOMPARE(games->description(), QString::fromStdString((m_start / "2025" / "*.gam").string()));
    press(&dialog, "select");
    QCOMPARE(games->chosen()->count(), 4);
    // The full path sorts first because "2025" comes before "game1".
    QCOMPARE(games->chosen()->item(0)->text(),
             QString::fromStdString((m_start / "2025" / "opener.gam").string()));
    // The opener's visitors, Dock Rats, were already listed through game3, so only its home club
    // is added, at the end.
    QCOMPARE(items(dialog.clubList()),
             texts({"Harbor Cats", "River Hawks", "Dock Rats", "Bay Gulls"}));
    // Enter on the way up opens the folder above again, and on a game
    // chooses it; the dialog stays open.
    highlight(games->files(), QStringLiteral("[..]"));
    QTest::keyClick(games->files(), Qt::Key_Return);
    QCOMPARE(folder, m_start);
    // Three games, then [..], [2025], [/] and [~] make seven rows.
    QCOMPARE(games->files()->count(), 7);
    press(&dialog, "remove"); // nothing highlighted among the chosen
    // Row 0 is the opener, so row 1 is game1; removing it lets the Enter key below choose it again
    // and bring the count from 3 back to 4.
    highlight(games->chosen(), games->chosen()->item(1)->text());
    press(&dialog, "remove");
    QCOMPARE(games->chosen()->count(), 3);
    highlight(games->files(), QStringLiteral("game1.gam"));
    QTest::keyClick(games->files(), Qt::Key_Return);
    QCOMPARE(games->chosen()->count(), 4);
    // Return must not fall through to the dialog's OK button.
    QVERIFY(dialog.isVisible());
}

// For plots a game is required but no club: after the one refusal, Select All and OK are enough.
// The handler is set first because selectPlotGames blocks until the dialog closes.
void GameSelectionDialogsTest::plotSelectionHasNoClubList() {
    std::filesystem::path folder = m_start;
    QStringList seen;
    whenModal([&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Games To Analyze"));
        seen << child<QPushButton>(dialog, "select")->text()
             << child<QPushButton>(dialog, "remove")->text();
        // child gives null when no such widget exists, which is how the missing club list is
        // recognised.
        seen << QString::fromLatin1(child<QComboBox>(dialog, "clubs") == nullptr ? "no clubs"
                                                                                 : "clubs");
        whenModal(
            [&](QWidget* box) {
                seen << answerBox(box);
                press(dialog, "selectAll");
                press(dialog, "ok");
            },
            dialog);
        press(dialog, "ok");
    });
    const auto games = selectPlotGames(nullptr, folder);
    QVERIFY(games.has_value());
    QCOMPARE(games->size(), 3u);
    QCOMPARE(seen, texts({"&Select Game", "&Remove Game", "no clubs",
                          "No Game Selected: Must Select at least one Game to Analyze"}));
}

void GameSelectionDialogsTest::pickTeamChecksTheClubAtBat() {
    // The club at bat is checked on opening, and OK without touching anything returns that club's
    // result code.
    for (const bool visitorsAtBat : {true, false}) {
        TPickTeamDialog dialog(nullptr, "Harbor Cats", "River Hawks", visitorsAtBat);
        QCOMPARE(dialog.homeButton()->text(), QStringLiteral("Harbor Cats"));
        QCOMPARE(dialog.visitorButton()->text(), QStringLiteral("River Hawks"));
        QCOMPARE(dialog.visitorButton()->isChecked(), visitorsAtBat);
        whenModal([](QWidget* shown) { press(shown, "ok"); });
        QCOMPARE(dialog.exec(),
                 visitorsAtBat ? TPickTeamDialog::kVisitingTeam : TPickTeamDialog::kHomeTeam);
    }
    // Opened with the visitors checked, so a home result can only come from the click. The same
    // object is then run again, and Cancel gives 2.
    TPickTeamDialog dialog(nullptr, "Harbor Cats", "River Hawks", true);
    whenModal([](QWidget* shown) {
        QTest::mouseClick(child<QRadioButton>(shown, "home"), Qt::LeftButton);
        press(shown, "ok");
    });
    QCOMPARE(dialog.exec(), TPickTeamDialog::kHomeTeam);
    whenModal([](QWidget* shown) { press(shown, "cancel"); });
    QCOMPARE(dialog.exec(), 2);
}

// Supplies main() with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(GameSelectionDialogsTest)
#include "game_selection_dialogs_test.moc"

#include "app/qt/main_window.h"

#include "app/options_commands.h"
#include "app/qt/about_dialog.h"
#include "app/qt/help_window.h"
#include "app/settings_file.h"
#include "app/window_layout.h"
#include "kit/qt/dialog_services.h"
#include "kit/qt/pictures.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace {

// Stands in for a pane until its own window is built: a white, sunken area.
QWidget* emptyPane(QWidget* client, const QString& name) {
    auto* pane = new QFrame(client);
    pane->setObjectName(name);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pane->setBackgroundRole(QPalette::Base);
    pane->setAutoFillBackground(true);
    return pane;
}

} // namespace

MainWindow::MainWindow(Setup setup)
    : m_values(setup.values), m_sound(setup.sound), m_settingsFile(std::move(setup.settingsFile)),
      m_helpBook(std::move(setup.helpBook)), m_printService(std::move(setup.pdfChooser)) {
    setWindowTitle(QStringLiteral("Quorvel Kestrova"));
    setWindowIcon(pictureIcon(Picture::Icon0));
    m_menu = std::make_unique<MainMenu>(*menuBar(), [this](int number) { m_commands.run(number); });
    connectShellCommands();
    m_values.homeIndex = 0;
    m_values.visitorIndex = 0;
    placeOnDesktop();

    // Made now, so the client area does not shrink when Save or printing
    // first tells what it did there.
    statusBar();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);
    m_scorecard = setup.makeScorecard ? setup.makeScorecard(m_client)
                                      : emptyPane(m_client, QStringLiteral("ScorecardWindow"));
    m_situationPane = setup.makeSituationPane
                          ? setup.makeSituationPane(m_client)
                          : emptyPane(m_client, QStringLiteral("SituationPane"));
    // One character past the sample line: the old window measured the line's
    // terminating character too.
    const QFontMetrics metrics(font());
    m_lineupWidth = metrics.horizontalAdvance(QString::fromLatin1(kLineupSampleLine)) +
                    metrics.averageCharWidth();
    layoutPanes();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectShellCommands() {
    GameSettings& settings = m_values.settings;
    m_commands.connect(Command::PrinterSetup, [this] { m_printService.setup(this); });
    // Exit ends the program even when other windows are still open.
    m_commands.connect(Command::Exit, [this] {
        if (close()) {
            QCoreApplication::quit();
        }
    });
    m_commands.connect(Command::SoundOn,
                       [this, &settings] { soundOnCommand(settings, m_sound, *m_menu); });
    m_commands.connect(Command::SoundOff,
                       [this, &settings] { soundOffCommand(settings, *m_menu); });
    m_commands.connect(Command::HitToOn, [this, &settings] { hitToOnCommand(settings, *m_menu); });
    m_commands.connect(Command::HitToOff,
                       [this, &settings] { hitToOffCommand(settings, *m_menu); });
    m_commands.connect(Command::LivePagesFolder, [this, &settings] {
        const auto folder = chooseFolder(this, QStringLiteral("Live Pages Folder"),
                                         QString::fromStdString(settings.livePagesFolder));
        // One line of the settings file holds the folder.
        const bool usable = folder && !folder->contains(QLatin1Char('\n'));
        livePagesFolderCommand(settings, *m_menu, usable ? folder->toStdString() : std::string());
    });
    m_commands.connect(Command::NoLivePages,
                       [this, &settings] { noLivePagesCommand(settings, *m_menu); });
    m_commands.connect(Command::HelpIndex, [this] { showHelpIndex(); });
    m_commands.connect(Command::About, [this] {
        AboutDialog about(this);
        about.exec();
    });
}

void MainWindow::placeOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect desktop = screen->availableGeometry();
    const PixelRect place =
        mainWindowPlacement({desktop.x(), desktop.y(), desktop.width(), desktop.height()});
    move(place.x, place.y);
    resize(place.width, place.height);
}

void MainWindow::layoutPanes() {
    // The client area is what the frame, caption and menu leave, so the panes
    // fill it exactly whether the window is sized, maximized or restored.
    const PaneLayout layout = paneLayout(m_client->width(), m_client->height(), m_lineupWidth);
    const auto apply = [](QWidget* pane, const PixelRect& r) {
        pane->setGeometry(r.x, r.y, r.width, r.height);
    };
    apply(m_situationPane, layout.situationPane);
    apply(m_scorecard, layout.scorecard);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        layoutPanes();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce) {
        return;
    }
    m_shownOnce = true;
    // The check marks follow the settings read at start-up.
    m_commands.run(m_values.settings.soundOn != 0 ? Command::SoundOn : Command::SoundOff);
    m_commands.run(m_values.settings.hitToOn != 0 ? Command::HitToOn : Command::HitToOff);
    const bool live = !m_values.settings.livePagesFolder.empty();
    m_menu->setChecked(Command::LivePagesFolder, live);
    m_menu->setChecked(Command::NoLivePages, !live);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While a game is being scored the window stays: the scoring loop owns
    // the game until the scorer stops it, and the scorer is told so.
    if (m_values.gameActive != 0) {
        event->ignore();
        messageBox(this,
                   QStringLiteral("A game is being scored. Stop the game first with Stop Game "
                                  "on the Current Batter panel."),
                   QStringLiteral("Stop the Game First"), kBoxOk | kIconExclamation);
        return;
    }
    writeChangedSettings(m_settingsFile, m_values.settings);
    if (m_help != nullptr) {
        m_help->close();
    }
    event->accept();
}

void MainWindow::showHelpIndex() {
    if (m_help == nullptr) {
        m_help = new HelpWindow(this, m_helpBook);
        // Beside the scorecard's right end, clear of the menu.
        m_help->move(std::max(x(), x() + width() - m_help->width() - 20), y() + 60);
    }
    if (!m_help->showIndex()) {
        messageBox(this, QStringLiteral("Cannot open the help book %1.").arg(m_helpBook),
                   QStringLiteral("Help"), kBoxOk | kIconExclamation);
    }
}

#pragma once

#include "app/qt/main_menu.h"
#include "data/program_state.h"
#include "kit/command_table.h"
#include "kit/qt/program_window.h"
#include "printing/qt/print_service.h"

#include <filesystem>
#include <functional>
#include <memory>

class HelpWindow;
class Sound;

// The program's one top-level window: the menu, the scorecard and the lineup
// pane beside it, and the printer. It sends every menu command through its
// command table; each part of the program connects its own commands there.
class MainWindow final : public ProgramWindow {
public:
    // Makes one of the two child windows inside the client area.
    using PaneFactory = std::function<QWidget*(QWidget* client)>;

    struct Setup {
        ProgramValues& values;
        Sound& sound;
        // Where kvbopt.ini is written when the window closes, if the options
        // changed.
        std::filesystem::path settingsFile;
        // The help book, kvb.hlp.
        QString helpBook;
        PaneFactory makeScorecard = {};
        PaneFactory makeSituationPane = {};
        PrintService::PdfFileChooser pdfChooser = PrintService::askForPdfFile;
    };

    explicit MainWindow(Setup setup);
    ~MainWindow() override;

    MainMenu& menu() override { return *m_menu; }
    CommandTable& commands() override { return m_commands; }
    PrintService& printService() { return m_printService; }
    QWidget* scorecardWindow() const override { return m_scorecard; }
    QWidget* situationPane() const override { return m_situationPane; }
    ProgramValues& values() override { return m_values; }
    // The width of the lineup pane: one lineup line in the window's font.
    int lineupWidth() const { return m_lineupWidth; }

    // As if the scorer chose the command from the menu.
    void runCommand(Command command) { m_commands.run(command); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectShellCommands();
    void placeOnDesktop();
    void layoutPanes();
    void showHelpIndex();

    ProgramValues& m_values;
    Sound& m_sound;
    std::filesystem::path m_settingsFile;
    QString m_helpBook;
    PrintService m_printService;
    CommandTable m_commands;
    std::unique_ptr<MainMenu> m_menu;
    QWidget* m_client = nullptr;
    QWidget* m_scorecard = nullptr;
    QWidget* m_situationPane = nullptr;
    HelpWindow* m_help = nullptr;
    int m_lineupWidth = 0;
    bool m_shownOnce = false;
};

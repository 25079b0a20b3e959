#pragma once

#include "setup/installation.h"

#include <filesystem>
#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TProgressBar;

// The setup program's one window: the source and destination folders, the
// progress of the install and the names of the file being copied. OK
// installs; the dialog closes with 1 once the installation is complete. A
// refusal, a full disk or failed files leave it open for another try;
// Cancel closes it with 2.
class TSetupDialog final : public QDialog, private SetupPrompts {
public:
    // `inf` is empty when `infPath` could not be read; `sourceFolder` holds the
    // distribution's files.
    TSetupDialog(std::optional<SetupInf> inf, const std::filesystem::path& infPath,
                 const std::filesystem::path& sourceFolder, MenuFolders menus,
                 QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void message(const std::string& text, const std::string& caption, BoxIcon icon) override;
    bool askYesNo(const std::string& text, const std::string& caption) override;
    void showFile(const std::string& sourceName, const std::string& destinationPath) override;
    void showProgress(double fraction, std::uint64_t bytesDone, std::uint64_t totalBytes) override;
    void centreOnScreen();

    Installation m_installation;
    QLineEdit* m_source;
    QLineEdit* m_destination;
    TProgressBar* m_progress;
    QLabel* m_percent;
    QLabel* m_bytes;
    QLabel* m_file;
    QLabel* m_fileDestination;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_opened = false;
    bool m_installing = false;
};

#pragma once

#include <optional>

#include <QDialog>
#include <QString>

class QWidget;

// What every dialog of the program relies on: results as numbers, message
// boxes by button set and icon, and one file dialog for opening and saving.

// Dialog and message box results.
enum DialogResult : int {
    kResultOk = 1,
    kResultCancel = 2,
    kResultYes = 6,
    kResultNo = 7,
};

// Message box types: one button set plus at most one icon.
enum MessageBoxType : int {
    kBoxOk = 0,
    kBoxOkCancel = 1,
    kBoxYesNo = 4,
    kIconQuestion = 32,
    kIconExclamation = 48,
    kIconInformation = 64,
};

// Shows a modal message box owned by `owner` and returns the button pressed
// (kResultOk, kResultCancel, kResultYes or kResultNo). Escape gives Cancel,
// or No in a Yes/No box.
int messageBox(QWidget* owner, const QString& text, const QString& caption, int type);

// A dialog whose OK closes with 1 and whose Cancel, Escape or window close
// button gives 2; other buttons close it with their own numbers (`done`).
// It opens wide enough to show its caption whole.
class ModalDialog : public QDialog {
public:
    explicit ModalDialog(QWidget* owner);
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// A button caption showing `name` as it is: an "&" in a team's name ("A&M")
// is shown, not taken for an access key.
QString nameCaption(const QString& name);

enum class FileDialogPurpose { Open, Save };

// The file dialog with `caption` and a name filter such as "*.tem". Opening
// needs an existing file; saving lets the caller decide about one that
// exists. Empty when the scorer cancelled.
std::optional<QString> chooseFile(QWidget* owner, const QString& caption, const QString& filter,
                                  FileDialogPurpose purpose);

// The folder dialog, opening on `start` when it is there. Empty when the
// scorer cancelled.
std::optional<QString> chooseFolder(QWidget* owner, const QString& caption, const QString& start);

#pragma once

#include "kit/qt/dialog_services.h"
#include "printing/qt/game_printout.h"

class PrintService;
class QFileDialog;
class QRadioButton;

// DIALOG 317 "Print Game": the file controls for "*.gam" and the Print
// Options (Visitor At Bats, Home At Bats, Both); Print closes with 1 once a
// game file is chosen, Setup opens the printer setup.
class PrintGameDialog final : public ModalDialog {
public:
    PrintGameDialog(QWidget* owner, PrintService& printer, const QString& folder);

    QString chosenFile() const { return m_chosen; }
    PrintGameOptions options() const;
    QFileDialog* files() const { return m_files; }

private:
    void printChosen();

    PrintService& m_printer;
    QFileDialog* m_files = nullptr;
    QRadioButton* m_visitor = nullptr;
    QRadioButton* m_home = nullptr;
    QRadioButton* m_both = nullptr;
    QString m_chosen;
};

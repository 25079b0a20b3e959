#pragma once

#include "kit/qt/dialog_services.h"

#include <memory>

class PrintService;
class QComboBox;
class QPrinter;

// "Select Printer": every installed printer once, then the PDF file; Setup
// opens the chosen printer's own page settings.
class SelectPrinterDialog final : public ModalDialog {
public:
    SelectPrinterDialog(QWidget* owner, PrintService& service);
    ~SelectPrinterDialog() override;

    // The chosen printer with any settings made through Setup; null unless
    // the dialog closed with OK.
    std::unique_ptr<QPrinter> takeChosenPrinter();

private:
    void choose(int row);
    void openSetup();

    QComboBox* m_printers;
    std::unique_ptr<QPrinter> m_chosen;
    bool m_chosenIsCurrent = true;
    PrintService& m_service;
};

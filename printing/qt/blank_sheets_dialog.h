#pragma once

#include "kit/qt/dialog_services.h"

class PrintService;
class QComboBox;

// DIALOG 332 "Print Blank Score Sheets": how many pages, 1 to 10; Print
// closes with 1, Setup opens the printer setup, Cancel closes with 2.
class BlankSheetsDialog final : public ModalDialog {
public:
    BlankSheetsDialog(QWidget* owner, PrintService& printer);

    int pages() const;
    QComboBox* pageList() const { return m_pages; }

private:
    QComboBox* m_pages = nullptr;
};

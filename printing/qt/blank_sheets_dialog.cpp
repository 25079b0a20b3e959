/*
 * Builds the modal dialog that asks how many blank sheets to print; its buttons end it with a
 * result or open the printer setup, and pages() reports the number picked.
 */
#include "printing/qt/blank_sheets_dialog.h"

#include "printing/qt/blank_sheets_printout.h"
#include "printing/qt/print_service.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

BlankSheetsDialog::BlankSheetsDialog(QWidget* owner, PrintService& printer) : ModalDialog(owner) {
    setWindowTitle(QStringLiteral("Print Blank Score Sheets"));
    setObjectName(QStringLiteral("blankSheets"));
    m_pages = new QComboBox;
    m_pages->setObjectName(QStringLiteral("pages"));
    for (int n = 1; n <= BlankSheetsPrintout::kMaxPages; ++n) {
        m_pages->addItem(QString::number(n));
    }
    m_pages->setCurrentIndex(0);
    auto* print = new QPushButton(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("print"));
    print->setDefault(true);
    auto* setup = new QPushButton(QStringLiteral("&Setup..."));
    setup->setObjectName(QStringLiteral("setup"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // The widgets made above have no parent; adding them to this layout hands them to the dialog,
    // which then deletes them.
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("How many pages ?")), 0, 0);
    layout->addWidget(m_pages, 0, 1);
    layout->addWidget(print, 1, 0);
    layout->addWidget(setup, 1, 1);
    layout->addWidget(cancel, 1, 2);
    connect(print, &QPushButton::clicked, this, [this] { done(kResultOk); });
    // The lambda holds printer by reference, so the service must outlive the dialog.
    connect(setup, &QPushButton::clicked, this, [this, &printer] { printer.setup(this); });
    connect(cancel, &QPushButton::clicked, this, &BlankSheetsDialog::reject);
}

int BlankSheetsDialog::pages() const {
    // Entries are labelled from 1 but indexed from 0: picking "4" gives index 3 and returns 4.
    return m_pages->currentIndex() + 1;
}

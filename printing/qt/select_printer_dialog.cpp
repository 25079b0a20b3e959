/*
 * Edits are made on a private QPrinter, so Cancel leaves the service's printer as it was. Choosing
 * another row or opening Setup creates that printer in m_chosen, and takeChosenPrinter() hands it
 * over after OK. Until then m_chosen is null and m_chosenIsCurrent is true, so OK without a change
 * yields null, which the service takes as keeping its current printer.
 */
#include "printing/qt/select_printer_dialog.h"

#include "printing/qt/print_service.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

SelectPrinterDialog::SelectPrinterDialog(QWidget* owner, PrintService& service)
    : ModalDialog(owner), m_printers(new QComboBox(this)), m_service(service) {
    setWindowTitle(QStringLiteral("Select Printer"));
    m_printers->setObjectName(QStringLiteral("printers"));
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo& info : installed) {
        const QString port =
            info.location().isEmpty() ? QStringLiteral("the print server") : info.location();
        // The visible text includes the location, so the bare printer name travels as item data
        // for findData() and makePrinter().
        m_printers->addItem(QStringLiteral("%1 on %2").arg(info.printerName(), port),
                            info.printerName());
    }
    // The empty name makes makePrinter() produce PDF output. This row must stay last, since the
    // preselection below finds it at count() - 1.
    m_printers->addItem(QStringLiteral("PDF file"), QString());
    const int current = service.printsToPdf()
                            ? m_printers->count() - 1
                            : m_printers->findData(service.printer().printerName());
    // Runs before choose() is connected, so preselecting a row does not replace the current
    // printer with a fresh one. A printer missing from the list gives -1, and the first row is
    // shown.
    m_printers->setCurrentIndex(current < 0 ? 0 : current);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Current Printer :"), this));
    layout->addWidget(m_printers);
    if (installed.isEmpty()) {
        auto* note = new QLabel(
            QStringLiteral("No printer is installed: printing goes to a PDF file."), this);
        note->setObjectName(QStringLiteral("pdfNote"));
        layout->addWidget(note);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* setupButton = new QPushButton(QStringLiteral("&Setup..."), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(setupButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ModalDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ModalDialog::reject);
    connect(setupButton, &QPushButton::clicked, this, &SelectPrinterDialog::openSetup);
    connect(m_printers, &QComboBox::currentIndexChanged, this, &SelectPrinterDialog::choose);
}

SelectPrinterDialog::~SelectPrinterDialog() = default;

// A change of row discards the previous m_chosen, so page settings made for one printer are lost
// on switching away, even when the user comes back to it.
void SelectPrinterDialog::choose(int row) {
    // Settings are made on a printer of the dialog's own until OK.
    m_chosen = makePrinter(m_printers->itemData(row).toString());
    m_chosenIsCurrent = false;
}

void SelectPrinterDialog::openSetup() {
    if (m_chosenIsCurrent) {
        // Setup on the current printer starts from its present settings.
        m_chosen = makePrinter(m_printers->currentData().toString());
        m_chosen->setPageLayout(m_service.printer().pageLayout());
        m_chosenIsCurrent = false;
    }
    // m_chosen is set by now, either just above or earlier by choose(), and the page dialog
    // changes it directly.
    QPageSetupDialog setupDialog(m_chosen.get(), this);
    setupDialog.exec();
}

std::unique_ptr<QPrinter> SelectPrinterDialog::takeChosenPrinter() {
    if (result() != kResultOk) {
        return nullptr;
    }
    // Ownership passes to the caller, so a second call returns null.
    return std::move(m_chosen);
}

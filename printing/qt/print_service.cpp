/*
 * Keeps one current printer and runs whole print jobs on it. A job draws either straight on that
 * printer or, when its output format is PDF, into a PdfBuffer that is saved at the end; both ways
 * share one painter, one box with a Cancel button and the loop in printPages. The order at the end
 * matters: abort, close the painter, report errors, then save. Setup swaps the current printer for
 * the one chosen in the dialog.
 */
#include "printing/qt/print_service.h"

#include "kit/qt/dialog_services.h"
#include "printing/qt/page_loop.h"
#include "printing/qt/pdf_buffer.h"
#include "printing/qt/printing_box.h"
#include "printing/qt/printout.h"
#include "printing/qt/select_printer_dialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>

namespace {

// The job done is told in the status line of the main window the printing
// window belongs to, whichever window printed.
void tellPrinted(QWidget* parent, const QString& done) {
    // Climbs from the window that printed through its parents to the first QMainWindow; with a
    // null parent, or none found, nothing is shown.
    for (QWidget* window = parent; window != nullptr; window = window->parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            main->statusBar()->showMessage(done);
            return;
        }
    }
}

} // namespace

std::unique_ptr<QPrinter> makePrinter(const QString& name) {
    std::unique_ptr<QPrinter> printer;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // An empty name, or one the system does not know, falls back to PDF output on Letter paper, so
    // the result is never null.
    if (name.isEmpty() || info.isNull()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::Letter));
    } else {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    // Done for both kinds, since printouts count on the same resolution and origin whatever the
    // output.
    setUpForPrintouts(*printer);
    return printer;
}

// With no default printer the name is empty, and makePrinter then gives a PDF printer.
PrintService::PrintService(PdfFileChooser chooser)
    : m_chooser(std::move(chooser)), m_printer(makePrinter(QPrinterInfo::defaultPrinterName())) {}

PrintService::~PrintService() = default;

bool PrintService::printsToPdf() const {
    return m_printer->outputFormat() == QPrinter::PdfFormat;
}

QString PrintService::printerName() const {
    return printsToPdf() ? QStringLiteral("PDF") : m_printer->printerName();
}

QString PrintService::portName() const {
    if (printsToPdf()) {
        return m_printer->outputFileName().isEmpty() ? QStringLiteral("a PDF file")
                                                     : m_printer->outputFileName();
    }
    const QString location = QPrinterInfo::printerInfo(m_printer->printerName()).location();
    return location.isEmpty() ? QStringLiteral("the print server") : location;
}

void PrintService::setPrinter(std::unique_ptr<QPrinter> printer) {
    // A null printer is ignored, which keeps m_printer non-null for the methods that use it
    // unchecked.
    if (printer) {
        m_printer = std::move(printer);
    }
}

QString PrintService::askForPdfFile(QWidget* parent, const QString& title) {
    Q_UNUSED(title);
    const std::optional<QString> path =
        chooseFile(parent, QStringLiteral("Print to PDF File"), QStringLiteral("*.pdf"),
                   FileDialogPurpose::Save);
    if (!path) {
        // The empty name is what print takes as a cancel.
        return {};
    }
    // "game" becomes "game.pdf", while "game.PDF" stays as typed.
    return path->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
               ? *path
               : *path + QStringLiteral(".pdf");
}

bool PrintService::print(QWidget* parent, Printout& printout) {
    // A job to a PDF file is drawn in memory and saved whole at its end.
    QString pdfPath;
    std::unique_ptr<PdfBuffer> pdf;
    if (printsToPdf()) {
        pdfPath = m_chooser(parent, printout.title());
        if (pdfPath.isEmpty()) {
            return false;
        }
        // In a PDF job nothing is drawn on m_printer itself; the name is set so that portName can
        // show the file in the box.
        m_printer->setOutputFileName(pdfPath);
        // The buffer copies the current printer's page layout and resolution, so settings made in
        // Setup hold for PDF jobs too.
        pdf = std::make_unique<PdfBuffer>(m_printer->pageLayout(), m_printer->resolution(),
                                          printout.title());
    }
    m_printer->setDocName(printout.title());
    QPagedPaintDevice& device = pdf ? static_cast<QPagedPaintDevice&>(pdf->device()) : *m_printer;
    QPainter painter;
    if (!painter.begin(&device)) {
        messageBox(parent, QStringLiteral("Cannot print on the %1 printer.").arg(printerName()),
                   QStringLiteral("Printer Error"), kBoxOk | kIconExclamation);
        return false;
    }
    // The box keeps the scorer out of the window that started the job, but
    // its own Cancel button stays live.
    PrintingBox box(parent, printout.title(), printerName(), portName());
    box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.show();
    // Lets the box appear before the first page keeps this thread busy.
    QCoreApplication::processEvents();

    const QSize pageSize =
        pdf ? pdf->pageSize() : m_printer->pageRect(QPrinter::DevicePixel).toRect().size();
    // The loop runs on this thread, so a click on Cancel arrives only when events are processed
    // here, after each page.
    const PageLoopEnd end = printPages(painter, device, pageSize, printout, [&box] {
        QCoreApplication::processEvents();
        return box.cancelled();
    });
    const bool deviceError = end == PageLoopEnd::DeviceError;
    // Abort comes before the painter ends, because ending it would finish the job normally. A PDF
    // job has nothing to abort: its buffer is simply not saved.
    if (box.cancelled() && !pdf) {
        m_printer->abort();
    }
    painter.end();
    box.hide();
    if (deviceError) {
        messageBox(parent,
                   QStringLiteral("The %1 printer stopped with an error.").arg(printerName()),
                   QStringLiteral("Printer Error"), kBoxOk | kIconExclamation);
        return false;
    }
    // A cancelled job writes no file: a PDF there before stays as it was.
    if (box.cancelled()) {
        return false;
    }
    if (pdf) {
        // The painter has ended by now, as saveTo requires. Failure here still returns false,
        // although every page was drawn.
        if (const QString problem = pdf->saveTo(pdfPath); !problem.isEmpty()) {
            messageBox(parent, problem, QStringLiteral("Printer Error"), kBoxOk | kIconExclamation);
            return false;
        }
    }
    tellPrinted(parent, pdf ? QStringLiteral("Printed to %1").arg(QFileInfo(pdfPath).fileName())
                            : QStringLiteral("Printed on %1").arg(printerName()));
    return true;
}

void PrintService::setup(QWidget* parent) {
    SelectPrinterDialog dialog(parent, *this);
    if (dialog.exec() == kResultOk) {
        // The dialog hands over ownership of the printer.
        setPrinter(dialog.takeChosenPrinter());
    }
}

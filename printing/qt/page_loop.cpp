/*
 * Drives a printout page by page onto a paged device, and prints one to a PDF file with no window.
 * printToPdf draws into a PdfBuffer through printPages. It saves only after the loop ended in Done
 * and the painter closed well.
 */
#include "printing/qt/page_loop.h"

#include "printing/qt/pdf_buffer.h"
#include "printing/qt/printout.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Printouts are laid out in the dots of a 300 dpi page.
constexpr int kPrinterResolution = 300;

} // namespace

PageLoopEnd printPages(QPainter& painter, QPagedPaintDevice& device, QSize pageSize,
                       Printout& printout, const std::function<bool()>& cancelled) {
    for (int page = 1;; ++page) {
        printout.printPage(painter, page, pageSize, QRect(QPoint(0, 0), pageSize));
        // Asked before hasNextPage, so a cancel during the last page still gives Cancelled rather
        // than Done.
        if (cancelled()) {
            return PageLoopEnd::Cancelled;
        }
        if (!printout.hasNextPage()) {
            return PageLoopEnd::Done;
        }
        // Reached only when another page follows: a job of three pages calls newPage twice and
        // ends without a blank sheet.
        if (!device.newPage()) {
            return PageLoopEnd::DeviceError;
        }
    }
}

void setUpForPrintouts(QPrinter& printer) {
    printer.setResolution(kPrinterResolution);
    printer.setFullPage(true);
}

QString printToPdf(Printout& printout, const QString& path, QPageSize::PageSizeId paper) {
    PdfBuffer pdf(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(),
                              QPageLayout::Point, QMarginsF()),
                  kPrinterResolution, printout.title());
    QPainter painter;
    if (!painter.begin(&pdf.device())) {
        return QStringLiteral("cannot draw the printout for %1").arg(path);
    }
    const PageLoopEnd end =
        printPages(painter, pdf.device(), pdf.pageSize(), printout, [] { return false; });
    // Ending the painter completes the PDF, so it has to come before saveTo.
    if (!painter.end() || end != PageLoopEnd::Done) {
        return QStringLiteral("cannot draw the printout for %1").arg(path);
    }
    return pdf.saveTo(path);
}

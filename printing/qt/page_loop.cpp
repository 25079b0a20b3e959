/*
 * Runs a printout page by page on an open painter, and wraps that loop for PDF files with a
 * printer set to the resolution and origin printouts expect.
 */
#include "printing/qt/page_loop.h"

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
        // Asked before hasNextPage, so a cancel during the last page ends as Cancelled, not Done.
        if (cancelled()) {
            return PageLoopEnd::Cancelled;
        }
        // Printouts answer from the page just printed, so this must follow printPage; newPage
        // comes only after a yes, which leaves no empty page at the end.
        if (!printout.hasNextPage()) {
            return PageLoopEnd::Done;
        }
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(paper));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    setUpForPrintouts(printer);
    printer.setDocName(printout.title());
    QPainter painter;
    // The printer's settings come before begin, since resolution and the like cannot be relied on
    // to change once painting has started.
    if (!painter.begin(&printer)) {
        return QStringLiteral("cannot write %1").arg(path);
    }
    const QSize pageSize = printer.pageRect(QPrinter::DevicePixel).toRect().size();
    const PageLoopEnd end = printPages(painter, printer, pageSize, printout, [] { return false; });
    // end() stands first in the test so that it runs however the loop ended.
    if (!painter.end() || end != PageLoopEnd::Done) {
        return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}

#pragma once

#include <functional>

#include <QPageSize>
#include <QString>

class Printout;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

enum class PageLoopEnd { Done, Cancelled, DeviceError };

// Prints page 1, 2, ... of `printout` with `painter` open on `device`, the
// whole page (`pageSize` device units) at a time, until the printout asks
// for no more, `cancelled` says so after a page, or the device fails.
PageLoopEnd printPages(QPainter& painter, QPagedPaintDevice& device, QSize pageSize,
                       Printout& printout, const std::function<bool()>& cancelled);

// A printer as printouts expect it: 300 dots per inch over the whole page,
// device pixel (0, 0) at the page's top-left corner.
void setUpForPrintouts(QPrinter& printer);

// Prints `printout` into the PDF file `path` on paper of `paper`, with no
// window: what kvbtool and the tests use. The file is written once the
// document is whole, as PdfBuffer writes it. An empty result on success,
// otherwise what went wrong, one line.
QString printToPdf(Printout& printout, const QString& path,
                   QPageSize::PageSizeId paper = QPageSize::Letter);

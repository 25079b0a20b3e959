#pragma once

#include <functional>
#include <memory>

#include <QString>

class Printout;
class QPrinter;
class QWidget;

// The program's one printer and the way every printout reaches it. At
// start the system's default printer is current; with no printer installed
// printing goes to a PDF file the scorer names when printing.
class PrintService {
public:
    // Asks for the PDF file a job goes to; empty when the scorer cancels.
    using PdfFileChooser = std::function<QString(QWidget* parent, const QString& title)>;

    explicit PrintService(PdfFileChooser chooser = askForPdfFile);
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    // Prints every page of `printout`, with the "Printing" box up and
    // `parent` disabled meanwhile. False when nothing was printed, the
    // scorer cancelled, or the printer failed (which a message box reports).
    bool print(QWidget* parent, Printout& printout);

    // The "Select Printer" dialog: choose the current printer and change
    // its settings.
    void setup(QWidget* parent);

    bool printsToPdf() const;
    // As the "Printing" box names them.
    QString printerName() const;
    QString portName() const;

    QPrinter& printer() { return *m_printer; }
    // Makes `printer` current, keeping its settings for every later job.
    void setPrinter(std::unique_ptr<QPrinter> printer);

    static QString askForPdfFile(QWidget* parent, const QString& title);

private:
    PdfFileChooser m_chooser;
    std::unique_ptr<QPrinter> m_printer;
};

// A printer set up as printouts expect: 300 dots per inch; `name` empty for
// PDF output.
std::unique_ptr<QPrinter> makePrinter(const QString& name);

/*
 * Runs PrintService through whole jobs and its setup dialog, with a callback standing in for the
 * user's choice of PDF file. NumberedPrintout supplies the pages and records what the service
 * passed to it; pdfPages reads the finished file back as text, so a test can compare what was
 * drawn with what was saved. Modal boxes block the calling test, so whatever answers them must be
 * in place before the call: a timer, or a click made from inside printPage. The tests skip
 * themselves when the service would print to a real printer.
 */
#include "printing/qt/print_service.h"
#include "printing/qt/printout.h"
#include "support/file_size_limit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Pages that say which page they are, in large print.
class NumberedPrintout final : public Printout {
public:
    NumberedPrintout(int pages, bool cancelOnFirstPage)
        : m_pages(pages), m_cancelOnFirstPage(cancelOnFirstPage) {}

    QString title() const override { return QStringLiteral("Numbered pages"); }
    // Each call adds one entry to sizes and areas, so their length is the number of pages drawn.
    // The cancel click happens in the middle of drawing, which means the current page is still
    // completed and only later ones can be dropped.
    void printPage(QPainter& painter, int page, QSize pageSize, QRect area) override {
        m_printed = page;
        sizes.append(pageSize);
        areas.append(area);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(120);
        painter.setFont(font);
        painter.drawText(100, 300, QStringLiteral("Sheet number %1").arg(page));
        // One less than the page size, because a one-pixel outline drawn by drawRect extends one
        // pixel past the given width and height; the right and bottom edges thus land on the last
        // pixels of the page.
        painter.drawRect(0, 0, pageSize.width() - 1, pageSize.height() - 1);
        if (m_cancelOnFirstPage) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("printingBox") && top->isVisible()) {
                    boxSeen = true;
                    top->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
                }
            }
        }
    }
    // Counts from the last page drawn, starting at 0. With two pages it is true after page 1 (1 <
    // 2) and false after page 2.
    bool hasNextPage() const override { return m_printed < m_pages; }

    QList<QSize> sizes;
    QList<QRect> areas;
    // Proves that the cancel button was found and clicked, so a test can tell a cancelled job from
    // one that failed for another reason.
    bool boxSeen = false;

private:
    int m_pages;
    bool m_cancelOnFirstPage;
    int m_printed = 0;
};

// Returns the text of each page, or an empty list when pdftotext cannot be started or takes over
// 20 seconds; the page count check in the caller then fails.
QStringList pdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000)) {
        return {};
    }
    QStringList pages =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, so two pages split into three pieces, the last
    // one empty. Only that one piece is dropped, so a blank page at the end of the document still
    // counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

} // namespace

class PrintServiceTest : public QObject {
    Q_OBJECT

private slots:
    void twoPagesReachThePdfFile() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("two.pdf"));
        PrintService service([&](QWidget*, const QString&) { return target; });
        if (!service.printsToPdf()) {
            QSKIP("a printer is installed; this test prints to PDF only");
        }
        QWidget parent;
        NumberedPrintout printout(2, false);
        QVERIFY(service.print(&parent, printout));
        // Printing must not leave the parent window disabled once the job is over.
        QVERIFY(parent.isEnabled());
        const QStringList pages = pdfPages(target);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("Sheet number 1")));
        QVERIFY(pages[1].contains(QStringLiteral("Sheet number 2")));
        // The whole letter page at 300 dots per inch: device pixels, not
        // points, with (0, 0) at the page's corner.
        QCOMPARE(printout.sizes.size(), 2);
        // 8.5 by 11 inches at 300 dots per inch: 8.5 * 300 = 2550 and 11 * 300 = 3300.
        QCOMPARE(printout.sizes[0], QSize(2550, 3300));
        QCOMPARE(printout.areas[0], QRect(QPoint(0, 0), printout.sizes[0]));
    }

    void cancelStopsAfterThePageBeingDrawn() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("cancelled.pdf"));
        PrintService service([&](QWidget*, const QString&) { return target; });
        if (!service.printsToPdf()) {
            QSKIP("a printer is installed; this test prints to PDF only");
        }
        QWidget parent;
        NumberedPrintout printout(5, true);
        QVERIFY(!service.print(&parent, printout));
        QVERIFY(printout.boxSeen);
        QCOMPARE(printout.sizes.size(), 1);
        QVERIFY(!QFile::exists(target));
    }

    // The PDF file is written once the job is whole: a disk that fills up
    // on the way (a limit of 4 KB on the files this process writes) brings
    // a message box naming the reason, and the PDF that was there stays,
    // with nothing left beside it. A cancelled job keeps it too.
    void aFullDiskKeepsTheOldPdfAndSaysSo() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("kept.pdf"));
        const auto writeOld = [&target] {
            QFile old(target);
            // The text is 16 bytes long, so a short write counts as failure. The file closes when
            // the lambda returns, before the service touches it.
            return old.open(QIODevice::WriteOnly) && old.write("the old printout") == 16;
        };
        QVERIFY(writeOld());
        PrintService service([&](QWidget*, const QString&) { return target; });
        if (!service.printsToPdf()) {
            QSKIP("a printer is installed; this test prints to PDF only");
        }
        QWidget parent;
        NumberedPrintout printout(3, false);
        QString shown;
        auto watcher = std::make_shared<QTimer>();
        // Polls every 10 ms, since the message box appears at an unknown moment inside print() and
        // blocks it until accepted. Stopping first keeps the box from being read twice.
        QObject::connect(watcher.get(), &QTimer::timeout, [&shown, watcher] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                watcher->stop();
                shown = box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        watcher->start(10);
        bool printed = true;
        {
            // The inner block ends the limit's lifetime before the checks and the second job
            // below.
            FileSizeLimit limit(4096);
            printed = service.print(&parent, printout);
        }
        QVERIFY(!printed);
        QCOMPARE(shown,
                 QStringLiteral("Printer Error|Could not save %1: File too large.").arg(target));
        const auto contents = [&target] {
            QFile kept(target);
            return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
        };
        QCOMPARE(contents(), QByteArray("the old printout"));
        // Hidden entries are listed too, so a leftover temporary file would show up here.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("kept.pdf")});

        NumberedPrintout cancelled(5, true);
        QVERIFY(!service.print(&parent, cancelled));
        QVERIFY(cancelled.boxSeen);
        QCOMPARE(contents(), QByteArray("the old printout"));
    }

    void setupOffersThePdfFileWhenNoPrinterIsInstalled() {
        PrintService service([](QWidget*, const QString&) { return QString(); });
        if (!service.printsToPdf()) {
            QSKIP("a printer is installed; this test prints to PDF only");
        }
        QString caption;
        QStringList choices;
        bool noteShown = false;
        QStringList buttons;
        // Queued before setup() is called, so it fires once the dialog's own event loop runs. If
        // no dialog is up, the captured values stay empty and the comparisons below fail.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                return;
            }
            caption = dialog->windowTitle();
            if (auto* list = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
                for (int row = 0; row < list->count(); ++row) {
                    choices << list->itemText(row);
                }
            }
            noteShown = dialog->findChild<QLabel*>(QStringLiteral("pdfNote")) != nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                buttons << button->text();
                if (button->text() == QStringLiteral("&Cancel")) {
                    button->click();
                }
            }
        });
        service.setup(nullptr);
        QCOMPARE(caption, QStringLiteral("Select Printer"));
        QCOMPARE(choices, QStringList{QStringLiteral("PDF file")});
        QVERIFY(noteShown);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Setup..."),
                                       QStringLiteral("&Cancel")}));
        QVERIFY(service.printsToPdf());
    }

    void noFileChosenPrintsNothing() {
        PrintService service([](QWidget*, const QString&) { return QString(); });
        if (!service.printsToPdf()) {
            QSKIP("a printer is installed; this test prints to PDF only");
        }
        NumberedPrintout printout(1, false);
        QVERIFY(!service.print(nullptr, printout));
        // With no file name the job ends before printPage is called even once.
        QVERIFY(printout.sizes.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PrintServiceTest)
#include "print_service_test.moc"

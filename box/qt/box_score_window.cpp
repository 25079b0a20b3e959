/*
 * Shows a box as read-only fixed-pitch text and prints it. The window keeps its own copy of the
 * box: showBox replaces that copy, then derives caption and text from it, and printing builds its
 * pages from the same copy rather than from the displayed text. It can be filled repeatedly while
 * open, and closing merely hides it, so the same window can be shown again.
 */
#include "box/qt/box_score_window.h"

#include "box/box_text.h"
#include "box/qt/box_score_printout.h"
#include "data/cp1252.h"
#include "kit/qt/text_placement.h"
#include "printing/qt/print_service.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Team names are still in the file's code page, so they are converted before Qt reads them as
// UTF-8.
QString fromFile(const std::string& text) {
    return QString::fromStdString(utf8FromCp1252(text));
}

} // namespace

QString boxScoreCaption(const BoxScore& box) {
    return QStringLiteral("Box Score - %1 at %2")
        .arg(fromFile(box.visitor.name), fromFile(box.home.name));
}

BoxScoreWindow::BoxScoreWindow(QWidget* parent, PrintService& printService)
    : QDialog(parent), m_printService(printService), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("BoxScoreWindow"));
    setModal(false);
    m_text->setObjectName(QStringLiteral("boxText"));
    m_text->setReadOnly(true);
    m_text->setFont(programFont(QStringLiteral("Courier New"), 14, 400));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("print"));
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // Enter closes the window; printing takes the scorer's click.
    print->setAutoDefault(false);
    close->setDefault(true);
    // The class name is needed because the local button pointer named print hides the method.
    connect(print, &QPushButton::clicked, this, [this] { BoxScoreWindow::print(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);

    // The tables' usual width in full, and as tall as the screen allows.
    const QFontMetrics metrics(m_text->font());
    const int width = metrics.horizontalAdvance(QString(72, QLatin1Char('M'))) + 60;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An available height of 700 gives 620; from 840 up the height stays 760.
    const int height =
        screen != nullptr ? std::min(760, screen->availableGeometry().height() - 80) : 760;
    resize(width, height);
}

void BoxScoreWindow::showBox(BoxScore box) {
    m_box = std::move(box);
    setWindowTitle(boxScoreCaption(m_box));
    const QString text = QString::fromStdString(boxScoreText(m_box));
    // Setting equal text again would needlessly lose the scorer's selection.
    if (text == m_text->toPlainText()) {
        return;
    }
    QScrollBar* scroll = m_text->verticalScrollBar();
    // Read before setPlainText, which scrolls back to the top; setValue limits the old place to
    // the new range if the text got shorter.
    const int place = scroll->value();
    m_text->setPlainText(text);
    scroll->setValue(place);
}

void BoxScoreWindow::print() {
    BoxScorePrintout printout(m_box);
    m_printService.print(this, printout);
}

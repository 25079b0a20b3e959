/*
 * Shows four centred lines about the running job and a Cancel button. The box only records the
 * wish to cancel: the flag goes from false to true and never back, and the code running the job
 * polls it through cancelled(), stops the work and hides the box.
 */
#include "printing/qt/printing_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintingBox::PrintingBox(QWidget* owner, const QString& title, const QString& printer,
                         const QString& port)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("printingBox"));
    setWindowTitle(QStringLiteral("Printing"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (const QString& line :
         {QStringLiteral("Printing"), title, QStringLiteral("on the %1 Printer").arg(printer),
          QStringLiteral("connected to %1").arg(port)}) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

void PrintingBox::closeEvent(QCloseEvent* event) {
    // The box goes away when the job ends, not before.
    event->ignore();
}

void PrintingBox::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape by rejecting, which hides the box while the job runs on, so the
    // key is turned into a cancel request and goes no further.
    if (event->key() == Qt::Key_Escape) {
        m_cancelled = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "printing/qt/print_game_dialog.h"

#include "printing/qt/print_service.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PrintGameDialog::PrintGameDialog(QWidget* owner, PrintService& printer, const QString& folder)
    : ModalDialog(owner), m_printer(printer) {
    setWindowTitle(QStringLiteral("Print Game"));
    setObjectName(QStringLiteral("printGame"));
    // The file name, the folder, its games and its folders, inside this
    // dialog; its own Open and Cancel give way to Print and Cancel.
    m_files = new QFileDialog(this, QString(), folder, QStringLiteral("*.gam"));
    m_files->setObjectName(QStringLiteral("gameFiles"));
    m_files->setOption(QFileDialog::DontUseNativeDialog);
    m_files->setFileMode(QFileDialog::ExistingFile);
    m_files->setWindowFlags(Qt::Widget);
    for (QDialogButtonBox* box : m_files->findChildren<QDialogButtonBox*>()) {
        box->hide();
    }
    // The names that match what is typed are completed in the line itself:
    // a list popped up below it would take the next click, on Print, only
    // to close, and the scorer would have to click Print again.
    if (auto* typed = m_files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typed != nullptr && typed->completer() != nullptr) {
        typed->completer()->setCompletionMode(QCompleter::InlineCompletion);
    }
    // A double click or Enter on a game prints it; Escape anywhere in the
    // file part cancels the whole dialog rather than hiding that part.
    connect(m_files, &QFileDialog::fileSelected, this, &PrintGameDialog::printChosen);
    connect(m_files, &QFileDialog::rejected, this, &PrintGameDialog::reject);

    auto* optionsBox = new QGroupBox(QStringLiteral("Print Options"));
    m_visitor = new QRadioButton(QStringLiteral("&Visitor At Bats"));
    m_home = new QRadioButton(QStringLiteral("&Home At Bats"));
    m_both = new QRadioButton(QStringLiteral("&Both"));
    m_visitor->setObjectName(QStringLiteral("visitor"));
    m_home->setObjectName(QStringLiteral("home"));
    m_both->setObjectName(QStringLiteral("both"));
    m_both->setChecked(true);
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->addWidget(m_visitor);
    optionsLayout->addWidget(m_home);
    optionsLayout->addWidget(m_both);

    auto* print = new QPushButton(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("print"));
    print->setDefault(true);
    auto* setup = new QPushButton(QStringLiteral("&Setup..."));
    setup->setObjectName(QStringLiteral("setup"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* side = new QVBoxLayout;
    side->addWidget(optionsBox);
    side->addStretch();
    side->addWidget(print);
    side->addWidget(setup);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_files, 1);
    layout->addLayout(side);

    connect(print, &QPushButton::clicked, this, &PrintGameDialog::printChosen);
    connect(setup, &QPushButton::clicked, this, [this] { m_printer.setup(this); });
    connect(cancel, &QPushButton::clicked, this, &PrintGameDialog::reject);
}

PrintGameOptions PrintGameDialog::options() const {
    return {!m_home->isChecked(), !m_visitor->isChecked()};
}

void PrintGameDialog::printChosen() {
    // Print takes the chosen file as the file dialog's OK would: the file
    // highlighted, or the name typed, in the folder shown. A folder is
    // opened instead.
    QStringList chosen = m_files->selectedFiles();
    if (const auto* typed = m_files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typed != nullptr && !typed->text().isEmpty()) {
        chosen.prepend(QDir(m_files->directory()).absoluteFilePath(typed->text()));
    }
    for (const QString& path : chosen) {
        const QFileInfo file(path);
        if (file.isDir()) {
            m_files->setDirectory(file.absoluteFilePath());
            return;
        }
        if (file.isFile()) {
            m_chosen = file.absoluteFilePath();
            done(kResultOk);
            return;
        }
    }
    m_files->show(); // its own OK may have hidden it
}

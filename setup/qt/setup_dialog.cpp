/*
 * Puts the install behind a window and serves as its prompts: the installation calls back into the
 * dialog for messages, questions and progress. It all runs on one thread, so accept() does not
 * return until the install is over, and the screen is kept up to date by handling pending events
 * along the way. Those events and the message boxes run while the install is under way, which is
 * why m_installing guards accept() and reject(). The opening messages wait until the window is
 * first shown.
 */
#include "setup/qt/setup_dialog.h"

#include "setup/qt/progress_bar.h"
#include "setup/text_encoding.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A text of setup.inf, or one that quotes it, as the person reads it.
QString shown(const std::string& bytes) {
    return text(utf8Text(bytes));
}

QLabel* addLabel(QGridLayout* grid, const char* caption, int row) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    grid->addWidget(label, row, 0);
    return label;
}

QMessageBox::Icon boxIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Cancel's result, as every dialog of the installer's platform numbers it.
constexpr int kCancelled = 2;

// Returns the widget it names, so it can wrap a new widget in the constructor's initialiser list.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The installation gets *this before the widgets exist. That works because it only stores the
// reference while being built and calls back no earlier than open(). The widgets are made without
// a parent and come to belong to the dialog through its layouts.
TSetupDialog::TSetupDialog(std::optional<SetupInf> inf, const std::filesystem::path& infPath,
                           const std::filesystem::path& sourceFolder, MenuFolders menus,
                           QWidget* parent)
    : QDialog(parent), m_installation(std::move(inf), infPath, std::move(menus), *this),
      m_source(named(new QLineEdit, "source")), m_destination(named(new QLineEdit, "destination")),
      m_progress(named(new TProgressBar, "progress")), m_percent(named(new QLabel, "percent")),
      m_bytes(named(new QLabel, "bytes")), m_file(named(new QLabel, "file")),
      m_fileDestination(named(new QLabel, "fileDestination")),
      m_ok(named(
          new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK")),
          "ok")),
      m_cancel(named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                     QStringLiteral("Cancel")),
                     "cancel")) {
    // No close button: the install ends by OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(shown(m_installation.inf().caption));

    auto* grid = new QGridLayout(this);
    addLabel(grid, "Source Directory :", 0);
    grid->addWidget(m_source, 0, 1);
    addLabel(grid, "Destination :", 1);
    grid->addWidget(m_destination, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(m_progress, 3, 0, 1, 2);
    m_percent->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_percent, 4, 0, 1, 2);
    grid->addWidget(m_bytes, 5, 0, 1, 2);
    addLabel(grid, "Expanding file :", 6);
    grid->addWidget(m_file, 6, 1);
    addLabel(grid, "To destination :", 7);
    grid->addWidget(m_fileDestination, 7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 8, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 380);
    // The window takes the size its contents ask for and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TSetupDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TSetupDialog::reject);

    m_source->setText(text(sourceFolder.string()));
    m_destination->setText(text(m_installation.defaultDestination().string()));
    showProgress(0.0, 0, m_installation.inf().totalBytes);
}

void TSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event can come again, for instance after the window was hidden, but the centring and
    // the messages belong to the first.
    if (m_opened) {
        return;
    }
    m_opened = true;
    centreOnScreen();
    // Told once the dialog is up, so the boxes stand in front of it.
    QTimer::singleShot(0, this, [this] { m_installation.open(); });
}

void TSetupDialog::centreOnScreen() {
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // The frame includes the title bar, so the whole window is centred in the part of the
        // screen that panels leave free.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TSetupDialog::accept() {
    if (m_installing) {
        return;
    }
    m_installing = true;
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    const InstallOutcome outcome =
        m_installation.install({nativePath(m_source->text().toStdString()),
                                nativePath(m_destination->text().toStdString())});
    m_installing = false;
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    // Only a complete install closes the dialog. After another outcome it stays open, so that the
    // folders can be changed and OK pressed again.
    if (outcome == InstallOutcome::Complete) {
        done(QDialog::Accepted);
    }
}

// The Escape key arrives here too, so disabling the Cancel button would not be enough during an
// install.
void TSetupDialog::reject() {
    if (!m_installing) {
        done(kCancelled);
    }
}

// Returns only when the box is closed, so the install waits at this point.
void TSetupDialog::message(const std::string& boxText, const std::string& caption, BoxIcon icon) {
    QMessageBox box(boxIcon(icon), shown(caption), shown(boxText), QMessageBox::Ok, this);
    box.exec();
}

bool TSetupDialog::askYesNo(const std::string& question, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, shown(caption), shown(question),
                    QMessageBox::Yes | QMessageBox::No, this);
    // An answer other than Yes, such as Escape, counts as No.
    return box.exec() == QMessageBox::Yes;
}

void TSetupDialog::showFile(const std::string& sourceName, const std::string& destinationPath) {
    m_file->setText(shown(sourceName));
    m_fileDestination->setText(shown(destinationPath));
    // One thread: let the new texts reach the screen before the copy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSetupDialog::showProgress(double fraction, std::uint64_t bytesDone,
                                std::uint64_t totalBytes) {
    // The bar drops the fraction while the label rounds: 2 of 3 bytes give 66 for the bar and 67%
    // in the text.
    m_progress->setValue(static_cast<int>(fraction * 100));
    m_percent->setText(QString::asprintf("%2.0f%% Complete", fraction * 100));
    m_bytes->setText(QString::asprintf("%lu Bytes/%lu Bytes", static_cast<unsigned long>(bytesDone),
                                       static_cast<unsigned long>(totalBytes)));
    // Lets the bar repaint while holding back clicks and keys, so they are not acted on between
    // two files.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

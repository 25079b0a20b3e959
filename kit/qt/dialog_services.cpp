#include "kit/qt/dialog_services.h"

#include "kit/qt/caption_width.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

int messageBox(QWidget* owner, const QString& text, const QString& caption, int type) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    // A word with a hyphen in it ("at-bats") stays on one line: a word
    // joiner after the hyphen takes away the break the hyphen offers. Paths
    // and names of files are shown as they are.
    static const QRegularExpression hyphenated(
        QStringLiteral("(?<![\\w/.\\\\-])(\\p{L}+)-(\\p{L}+)(?![\\w/.\\\\-])"));
    box.setText(QString(text).replace(hyphenated, QStringLiteral("\\1-") + QChar(0x2060) +
                                                      QStringLiteral("\\2")));
    switch (type & 0xF0) {
    case kIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case kIconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case kIconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (type & 0x0F) {
    case kBoxYesNo: {
        box.addButton(QMessageBox::Yes);
        QAbstractButton* no = box.addButton(QMessageBox::No);
        box.setEscapeButton(no);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    case kBoxOkCancel:
        box.addButton(QMessageBox::Ok);
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        break;
    default:
        box.setEscapeButton(box.addButton(QMessageBox::Ok));
        break;
    }
    // A box sizes itself to its text; a caption longer than a short text
    // ("No Substitution Selected") would be cut. A row as wide as the caption
    // needs widens it; added last, as setting the icon lays the box out anew.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionWidth(caption), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return kResultYes;
    case QMessageBox::No:
        return kResultNo;
    case QMessageBox::Cancel:
        return kResultCancel;
    default:
        return kResultOk;
    }
}

ModalDialog::ModalDialog(QWidget* owner) : QDialog(owner) {}

void ModalDialog::showEvent(QShowEvent* event) {
    widenForCaption(*this);
    QDialog::showEvent(event);
}

void ModalDialog::accept() {
    done(kResultOk);
}

void ModalDialog::reject() {
    done(kResultCancel);
}

std::optional<QString> chooseFile(QWidget* owner, const QString& caption, const QString& filter,
                                  FileDialogPurpose purpose) {
    QFileDialog dialog(owner, caption);
    dialog.setNameFilter(filter);
    if (purpose == FileDialogPurpose::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The caller asks about replacing a file in its own words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> chooseFolder(QWidget* owner, const QString& caption, const QString& start) {
    QFileDialog dialog(owner, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QString nameCaption(const QString& name) {
    return QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

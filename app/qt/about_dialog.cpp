/*
 * Builds a small modal box entirely in its constructor: a framed title, a version line and a row
 * with the OK button between two pictures. The caller only has to run it, and OK closes it through
 * accept.
 */
#include "app/qt/about_dialog.h"

#include "kit/qt/pictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* baseballPicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Baseball"));
    picture->setPixmap(picturePixmap(Picture::Baseball));
    picture->setToolTip(QStringLiteral("Baseball"));
    return picture;
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner) : ModalDialog(owner) {
    setWindowTitle(QStringLiteral("Kestrova 1.7s"));
    auto* title = new QLabel(QStringLiteral("Quorvel Software's Baseball Kestrova"));
    title->setFrameStyle(QFrame::Box | QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    title->setMargin(8);
    // font() gives a copy, so the bold version has to be set back on the label.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // qVersion() names the Qt library loaded at run time, which can be newer than the one compiled
    // against.
    auto* version = new QLabel(
        QStringLiteral("Version 1.7s, for baseball and softball scorers, built with Qt %1")
            .arg(QString::fromLatin1(qVersion())));
    version->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ModalDialog::accept);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(baseballPicture(this));
    // Equal stretches on both sides keep OK centred and push the pictures to the edges.
    pictures->addStretch();
    pictures->addWidget(ok);
    pictures->addStretch();
    pictures->addWidget(baseballPicture(this));
    // Installing the layout on the dialog makes the labels and button, created without a parent,
    // its children, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addLayout(pictures);
}

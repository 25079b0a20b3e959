#pragma once

#include "kit/qt/dialog_services.h"
#include "kit/qt/pictures.h"

#include <optional>

#include <QLabel>
#include <QRadioButton>
#include <QString>

// The scoring dialogs' radio choices act at once: a click, or the choice's
// access key, records it and closes the dialog with OK (1). The arrow keys
// only move between the choices, so looking around records nothing.
template <typename Code>
QRadioButton* addInstantChoice(ModalDialog* dialog, const char* caption, Code code,
                               std::optional<Code>& chosen) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), dialog);
    QObject::connect(button, &QRadioButton::clicked, dialog, [dialog, code, &chosen] {
        chosen = code;
        dialog->accept();
    });
    return button;
}

// The "Ball" picture the scoring dialogs carry beside their buttons.
inline QLabel* ballPicture(QWidget* parent) {
    auto* ball = new QLabel(parent);
    ball->setPixmap(picturePixmap(Picture::Ball));
    return ball;
}

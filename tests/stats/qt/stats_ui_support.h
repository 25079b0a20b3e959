#pragma once

#include "support/modal_driver.h"

#include <initializer_list>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

// What the statistics dialogs' tests share: texts to compare with, buttons
// pressed by name, message boxes answered.

inline QStringList texts(std::initializer_list<const char*> list) {
    QStringList all;
    for (const char* text : list) {
        all << QString::fromUtf8(text);
    }
    return all;
}

inline void press(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the message box up now; its caption and text are kept.
inline QString answerBox(QWidget* modal, QMessageBox::StandardButton button = QMessageBox::Ok) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return QStringLiteral("not a message box: ") + modal->windowTitle();
    }
    const QString seen = box->windowTitle() + QStringLiteral(": ") + box->text();
    box->button(button)->click();
    return seen;
}

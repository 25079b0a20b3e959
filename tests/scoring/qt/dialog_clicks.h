#pragma once

#include "support/modal_driver.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QStringList>
#include <QTest>

// Presses the scoring dialogs' controls as a scorer would: with the mouse,
// on the control that bears the caption.

inline QAbstractButton* buttonWithText(QWidget* parent, const QString& text) {
    for (auto* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Clicks the control captioned `text`; false when there is none to click.
inline bool clickText(QWidget* parent, const QString& text) {
    QAbstractButton* button = buttonWithText(parent, text);
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    // A radio button or check box takes clicks on its circle or box and its
    // text only, not on the empty rest of a wide column.
    const QPoint onText(std::min(button->width(), button->sizeHint().width()) / 2,
                        button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, onText);
    return true;
}

inline bool clickText(QWidget* parent, const char* text) {
    return clickText(parent, QString::fromLatin1(text));
}

// Answers the modal windows that open one after another (or one above the
// other), each with its own step; every caption seen is kept in `captions`.
// A step that closes its window lets the next one come; each is armed before
// the step before it acts.
inline void answerInOrder(std::vector<std::function<void(QWidget*)>> steps, QStringList& captions,
                          QWidget* opener = nullptr) {
    auto shared = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(steps));
    auto next = std::make_shared<std::function<void(std::size_t, QWidget*)>>();
    *next = [shared, next, &captions](std::size_t i, QWidget* watched) {
        if (i >= shared->size()) {
            return;
        }
        whenModal(
            [shared, next, &captions, i](QWidget* modal) {
                captions << modal->windowTitle();
                (*next)(i + 1, modal);
                (*shared)[i](modal);
            },
            watched);
    };
    (*next)(0, opener);
}

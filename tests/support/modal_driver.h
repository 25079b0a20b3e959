#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Drives modal dialogs and message boxes from a test: once a modal window
// other than `opener` is up (and not yet handled), `act` runs on it. Arm it
// before the click that opens the window; a nested box needs its own
// watcher, armed inside the outer action before the click that opens it.
// The opener is watched through a QPointer: message boxes live on the stack,
// so the next box may well sit where the last one did.
inline void whenModal(std::function<void(QWidget*)> act, QWidget* opener = nullptr) {
    auto timer = std::make_shared<QTimer>();
    auto pending = std::make_shared<std::function<void(QWidget*)>>(std::move(act));
    QObject::connect(timer.get(), &QTimer::timeout, [timer, pending, watched = QPointer(opener)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || (watched && modal == watched.data()) || !modal->isVisible() ||
            !*pending) {
            return;
        }
        timer->stop();
        auto action = std::move(*pending);
        *pending = nullptr;
        action(modal);
    });
    timer->start(10);
}

// Finds a child by object name.
template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

// A scorer at the keyboard: steps taken in order, each once the screen
// shows what it waits for. The step's action is queued, so a button that
// opens a modal box returns at once to the script, which then handles the
// box in a later step.
class UiScript {
public:
    using Condition = std::function<QWidget*()>;
    using Action = std::function<void(QWidget*)>;

    UiScript() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    void then(Condition condition, Action action) {
        m_steps.push_back({std::move(condition), std::move(action)});
    }
    bool done() const { return m_steps.empty(); }
    std::size_t stepsLeft() const { return m_steps.size(); }

    // The visible top-level window named `name` whose caption is `caption`
    // (any caption when empty).
    static Condition window(const char* name, QString caption = {}) {
        return [name, caption]() -> QWidget* {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->objectName() == QLatin1String(name) &&
                    (caption.isEmpty() || top->windowTitle() == caption)) {
                    return top;
                }
            }
            return nullptr;
        };
    }
    // The modal dialog up now, when its caption is `caption`.
    static Condition dialog(QString caption) {
        return [caption]() -> QWidget* {
            QWidget* shown = QApplication::activeModalWidget();
            return shown != nullptr && shown->isVisible() && shown->windowTitle() == caption
                       ? shown
                       : nullptr;
        };
    }
    // The message box up now, when its caption is `caption`.
    static Condition messageBox(QString caption) {
        return [caption]() -> QWidget* {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isVisible() && box->windowTitle() == caption ? box
                                                                                       : nullptr;
        };
    }
    static Action answer(QMessageBox::StandardButton button) {
        return [button](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(button)->click(); };
    }

private:
    struct Step {
        Condition condition;
        Action action;
    };

    void poll() {
        if (m_steps.empty() || m_busy) {
            return;
        }
        QWidget* shown = m_steps.front().condition();
        if (shown == nullptr) {
            return;
        }
        Action action = std::move(m_steps.front().action);
        m_steps.pop_front();
        m_busy = true;
        QTimer::singleShot(0, shown, [this, action = std::move(action), shown] {
            m_busy = false;
            action(shown);
        });
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    bool m_busy = false;
};

// Stop Game has been pressed: yes, quit; no, don't save.
inline void quitWithoutSaving(UiScript& script) {
    script.then(UiScript::messageBox(QStringLiteral("Quit Now?")),
                UiScript::answer(QMessageBox::Yes));
    script.then(UiScript::messageBox(QStringLiteral("Save Game?")),
                UiScript::answer(QMessageBox::No));
}

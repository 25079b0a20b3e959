#pragma once

#include <map>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

// Access keys (the letter after "&" in a caption) that two controls of one
// window share: Alt with that letter then only moves between them instead of
// pressing one. One line per shared key: "Alt+U: O&ut | R&unners".
namespace access_keys {

inline QString keyOf(const QString& caption) {
    return QKeySequence::mnemonic(caption).toString();
}

// Collects caption under its key; no key, no entry.
inline void note(std::map<QString, QStringList>& byKey, const QString& caption) {
    const QString key = keyOf(caption);
    if (!key.isEmpty()) {
        byKey[key] << caption;
    }
}

inline QStringList sharedKeys(const QString& where, const std::map<QString, QStringList>& byKey) {
    QStringList lines;
    for (const auto& [key, captions] : byKey) {
        if (captions.size() > 1) {
            lines << where + QStringLiteral(": ") + key + QStringLiteral(": ") +
                         captions.join(QStringLiteral(" | "));
        }
    }
    return lines;
}

// The items of one menu, and of each of its submenus on its own.
inline QStringList menuClashes(const QString& where, const QMenu& menu) {
    std::map<QString, QStringList> byKey;
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        note(byKey, action->text());
        if (action->menu() != nullptr) {
            lines << menuClashes(where + QStringLiteral(" > ") + action->text(), *action->menu());
        }
    }
    return sharedKeys(where, byKey) + lines;
}

// The visible, enabled buttons, check and radio boxes, labels with a buddy
// and group boxes of `window` (shown), then its menu bar's titles and each
// of its menus.
inline QStringList clashes(const QString& where, QWidget& window) {
    std::map<QString, QStringList> byKey;
    const auto counts = [&window](const QWidget* control) {
        return control->isVisible() && control->isEnabled() && control->window() == &window;
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (counts(button)) {
            note(byKey, button->text());
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (counts(label) && label->buddy() != nullptr) {
            note(byKey, label->text());
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (counts(group)) {
            note(byKey, group->title());
        }
    }
    QStringList lines = sharedKeys(where, byKey);
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        // A bar in another bar's corner is read with that bar.
        if (!counts(bar) || qobject_cast<QMenuBar*>(bar->parentWidget()) != nullptr) {
            continue;
        }
        std::map<QString, QStringList> titles;
        QList<QAction*> tops = bar->actions();
        if (auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner))) {
            tops += corner->actions();
        }
        for (const QAction* top : tops) {
            if (!top->isVisible()) {
                continue;
            }
            note(titles, top->text());
            if (top->menu() != nullptr) {
                lines << menuClashes(where + QStringLiteral(" > ") + top->text(), *top->menu());
            }
        }
        lines = sharedKeys(where + QStringLiteral(" menu bar"), titles) + lines;
    }
    return lines;
}

} // namespace access_keys

#pragma once

// The standard shortcuts, the same in every program. They sit on the menu entry itself (or,
// where a program has no such entry, on a key entry of its window: standard_commands.h), so a
// shortcut runs exactly what a click on the entry runs, busy guard included, and a menu shows
// it beside the caption.

#include <QAction>
#include <QKeySequence>

namespace kit {

enum class StandardShortcut { newGame, quit, rules, language };

inline QKeySequence standardKeys(StandardShortcut k) {
    switch (k) {
        case StandardShortcut::newGame:
            return QKeySequence(Qt::CTRL | Qt::Key_N);
        case StandardShortcut::quit:
            return QKeySequence(Qt::CTRL | Qt::Key_Q);
        case StandardShortcut::language:
            return QKeySequence(Qt::CTRL | Qt::Key_L);
        case StandardShortcut::rules:
            break;
    }
    return QKeySequence(Qt::Key_F1);
}

inline void setStandardShortcut(QAction* a, StandardShortcut k) {
    a->setShortcut(standardKeys(k));
    // The exit works from every window of the program, a side window beside the game too
    // (a modal window still holds it off); the others belong to the game's window.
    a->setShortcutContext(k == StandardShortcut::quit ? Qt::ApplicationShortcut
                                                      : Qt::WindowShortcut);
}

}  // namespace kit

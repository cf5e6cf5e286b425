#pragma once

// The standard shortcuts, the same in every program. They sit on the menu entry itself (or,
// where a program has no such entry, on the control that does the same), so a shortcut runs
// exactly what a click on the entry runs, busy guard included, and a menu shows it beside
// the caption.

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <functional>

namespace kit {

enum class Standardkuerzel { neu, beenden, regeln };

inline QKeySequence kuerzel(Standardkuerzel k) {
    switch (k) {
        case Standardkuerzel::neu:
            return QKeySequence(Qt::CTRL | Qt::Key_N);
        case Standardkuerzel::beenden:
            return QKeySequence(Qt::CTRL | Qt::Key_Q);
        case Standardkuerzel::regeln:
            break;
    }
    return QKeySequence(Qt::Key_F1);
}

inline void kuerzel_setzen(QAction* a, Standardkuerzel k) {
    a->setShortcut(kuerzel(k));
    // The exit works from every window of the program, a side window beside the game too
    // (a modal window still holds it off); the others belong to the game's window.
    a->setShortcutContext(k == Standardkuerzel::beenden ? Qt::ApplicationShortcut
                                                        : Qt::WindowShortcut);
}

// A shortcut of a window without a menu entry for it: an action of the window itself, named
// for tests.
inline QAction* fensterkuerzel(QWidget* fenster, const char* name, Standardkuerzel k,
                               std::function<void()> tun) {
    auto* a = new QAction(fenster);
    a->setObjectName(QString::fromUtf8(name));
    kuerzel_setzen(a, k);
    QObject::connect(a, &QAction::triggered, fenster, [t = std::move(tun)] { t(); });
    fenster->addAction(a);
    return a;
}

}  // namespace kit

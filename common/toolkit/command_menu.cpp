/*
 * buildMenu() turns a list of entries into actions filed by name; captionMenu() walks such a list
 * later and finds each action by that name to set its caption again.
 */
#include "command_menu.h"

#include <QAction>
#include <QMenu>

#include "common/toolkit/form.h"
#include "common/toolkit/qtext.h"

namespace kit {

QHash<QString, QAction*> buildMenu(Form& window, std::span<const MenuEntry> entries,
                                   const std::function<void(const MenuEntry&)>& run) {
    QHash<QString, QAction*> actions;
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : entries) {
        const QString name = qtext(e.name);
        if (e.command == Command::submenu) {
            QMenu* m = window.addMenu(name, entryCaption(e, true));
            menus.insert(name, m);
            actions.insert(name, m->menuAction());
            continue;
        }
        QAction* a = nullptr;
        if (e.key_only) {
            a = new QAction(&window);
            a->setObjectName(name);
            // The lambda holds its own copies of run and the entry, since it is called after this
            // function has returned.
            QObject::connect(a, &QAction::triggered, &window, [run, e] { run(e); });
            window.addAction(a);
        } else {
            // A submenu must come before its entries in the list: a name not yet in menus gives
            // null, the same as an entry without a menu.
            QMenu* in = e.menu ? menus.value(qtext(e.menu)) : nullptr;
            a = window.addCommand(in, name, entryCaption(e, true), [run, e] { run(e); });
        }
        setEntryShortcut(a, e);
        actions.insert(name, a);
    }
    return actions;
}

void captionMenu(const QHash<QString, QAction*>& actions, std::span<const MenuEntry> entries) {
    for (const MenuEntry& e : entries) {
        if ((e.caption.leer() && e.command != Command::language) || e.key_only) continue;
        if (QAction* a = actions.value(qtext(e.name))) a->setText(entryCaption(e, false));
    }
}

}  // namespace kit

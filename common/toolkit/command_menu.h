#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <span>

#include "common/toolkit/standard_commands.h"

class QAction;

namespace kit {

class Form;

// A window's menu made from a list of entries, in their order: a submenu on the bar, an entry
// in its submenu or on the bar with its caption at start and its shortcut, a key entry as an
// action of the window. A triggered entry runs `run` with its entry. Returns every action by
// object name (a submenu by its menu action).
QHash<QString, QAction*> buildMenu(Form& window, std::span<const MenuEntry> entries,
                                   const std::function<void(const MenuEntry&)>& run);

// Every entry with a caption shows it in the language shown.
void captionMenu(const QHash<QString, QAction*>& actions, std::span<const MenuEntry> entries);

}  // namespace kit

#pragma once

// The menu commands every program of the collection shares, written once: object name, the
// German and the English caption with their access keys, and the standard shortcut where the
// command has one. A game's menu table names these entries and spells out only its own.

#include <initializer_list>
#include <optional>

#include "common/toolkit/shortcuts.h"

namespace kit {

enum class StandardCommand { newGame, quit, statistics, rules, dice, money, language };

struct StandardEntry {
    StandardCommand command;
    const char* name;
    const char* german;
    const char* english;
    std::optional<StandardShortcut> shortcut;
};

inline constexpr StandardEntry StandardEntries[] = {
    {StandardCommand::newGame, "mnu_neu", "&neu", "&new", StandardShortcut::newGame},
    {StandardCommand::quit, "mnu_exit", "&Beenden", "&exit", StandardShortcut::quit},
    {StandardCommand::statistics, "mnu_Statistik", "&Statistik", "&statistics", std::nullopt},
    {StandardCommand::rules, "mnu_Regeln", "&Regeln", "&rules", StandardShortcut::rules},
    {StandardCommand::dice, "mnu_BrenkWuerfel", "&Brenk'sche Würfel", "&Brenk'ian Dice",
     std::nullopt},
    {StandardCommand::money, "mnu_Geld", "&Geld", "&Money", std::nullopt},
    // The caption names the language a click switches to.
    {StandardCommand::language, "mnu_Sprache", "&englisch", "&german", std::nullopt},
};

constexpr const StandardEntry& standardEntry(StandardCommand c) {
    for (const StandardEntry& e : StandardEntries)
        if (e.command == c) return e;
    return StandardEntries[0];
}

// A command missing from the table would silently take the first entry's name and captions.
static_assert([] {
    for (StandardCommand c :
         {StandardCommand::newGame, StandardCommand::quit, StandardCommand::statistics,
          StandardCommand::rules, StandardCommand::dice, StandardCommand::money,
          StandardCommand::language})
        if (standardEntry(c).command != c) return false;
    return true;
}());

// The command's shortcut on its menu entry, if it has one.
inline void setStandardShortcut(QAction* a, StandardCommand c) {
    if (const auto k = standardEntry(c).shortcut) setStandardShortcut(a, *k);
}

}  // namespace kit

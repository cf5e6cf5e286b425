#pragma once

// The menu commands of the collection: one kind list for boards and tables, one entry type for
// every menu entry, and the standard commands every program shares written once (object name,
// the caption with its access key, the standard shortcut where the command has one). A game's
// menu names the standard entries it has and spells out only its own.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/regeln/text.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/shortcuts.h"

namespace kit {

// What a menu entry does: a menu of the bar, a command the game connects itself, or one of the
// standard commands the window kits carry out.
enum class Command { submenu, own, newGame, quit, statistics, rules, dice, money, language };

// One menu entry: object name, caption (German, marked for the catalogues), the submenu it sits
// in (nullptr: on the bar) and what it does. `start`, where given, is the German caption at
// start when it differs from the one a switch back to German sets; an entry without a caption
// keeps whatever the game sets. The language entry's caption names the language a click
// switches to (switchCaption()). A key entry is no menu entry: only its shortcut, on the
// window (a window without that entry in its menu, or without a menu).
struct MenuEntry {
    const char* name;
    Katalogtext caption;
    const char* menu = nullptr;
    Command command = Command::own;
    std::string_view start = {};
    std::optional<StandardShortcut> shortcut = std::nullopt;
    bool key_only = false;

    constexpr MenuEntry in(const char* m) const {
        MenuEntry e = *this;
        e.menu = m;
        return e;
    }
    // A standard entry under a game's own object name.
    constexpr MenuEntry named(const char* n) const {
        MenuEntry e = *this;
        e.name = n;
        return e;
    }
    // The entry's shortcut alone, under the object name `n`.
    constexpr MenuEntry asKey(const char* n) const {
        MenuEntry e = named(n);
        e.key_only = true;
        return e;
    }
    constexpr MenuEntry startingAs(std::string_view s) const {
        MenuEntry e = *this;
        e.start = s;
        return e;
    }
    // The caption the entry shows at start, in German.
    constexpr std::string_view startCaption() const {
        return start.empty() ? std::string_view(caption.deutsch) : start;
    }
};

inline constexpr MenuEntry StandardEntries[] = {
    {"mnu_neu",
     QT_TRANSLATE_NOOP("brenk", "&neu"),
     nullptr,
     Command::newGame,
     {},
     StandardShortcut::newGame},
    {"mnu_exit",
     QT_TRANSLATE_NOOP("brenk", "&Beenden"),
     nullptr,
     Command::quit,
     {},
     StandardShortcut::quit},
    {"mnu_Statistik", QT_TRANSLATE_NOOP("brenk", "&Statistik"), nullptr, Command::statistics},
    {"mnu_Regeln",
     QT_TRANSLATE_NOOP("brenk", "&Regeln"),
     nullptr,
     Command::rules,
     {},
     StandardShortcut::rules},
    {"mnu_BrenkWuerfel", QT_TRANSLATE_NOOP("brenk", "&Brenk'sche Würfel"), nullptr, Command::dice},
    {"mnu_Geld", QT_TRANSLATE_NOOP("brenk", "&Geld"), nullptr, Command::money},
    // The caption names the language a click switches to.
    {"mnu_Sprache", "&englisch", nullptr, Command::language, {}, StandardShortcut::language},
};

// The tables' language entry: their menus have E (Erwartungswerte) and, in English, G
// (game) for entries of their own. Its German caption is German only; the English one, which
// names German, is filed under "Tische".
inline constexpr MenuEntry Tischsprache{"mnu_Sprache",
                                        {"e&nglisch", "Tische"},
                                        nullptr,
                                        Command::language,
                                        {},
                                        StandardShortcut::language};
inline constexpr Katalogtext Tischsprache_zurueck =
    QT_TRANSLATE_NOOP3("brenk", "&deutsch", "Tische");

// A standard command's entry as the table writes it, in the submenu `menu`.
constexpr MenuEntry standard(Command c, const char* menu = nullptr) {
    for (const MenuEntry& e : StandardEntries)
        if (e.command == c) return e.in(menu);
    return StandardEntries[0].in(menu);
}

// A command missing from the table would silently take the first entry's name and captions.
static_assert([] {
    for (Command c : {Command::newGame, Command::quit, Command::statistics, Command::rules,
                      Command::dice, Command::money, Command::language})
        if (standard(c).command != c) return false;
    return true;
}());

// The caption an entry shows in the language shown; `am_start`: before the language was
// first switched.
inline QString entryCaption(const MenuEntry& e, bool am_start) {
    if (e.command == Command::language) return switchCaption(e.caption);
    if (am_start && languageIsGerman()) return qtext(e.startCaption());
    // An entry whose caption the game sets starts with its German start caption, looked up.
    if (e.caption.leer()) return translated(e.start);
    return translated(e.caption);
}

// The entry's shortcut on its menu action, if it has one.
inline void setEntryShortcut(QAction* a, const MenuEntry& e) {
    if (e.shortcut) setStandardShortcut(a, *e.shortcut);
}

}  // namespace kit

#pragma once

// What the keys window lists: every key a game's window takes, in groups, made from what the
// window really has (its menu bar's access keys, the shortcuts on its actions) and from the
// key tables its controls handle their keys by (key_bindings.h), so that the list and the
// keys cannot drift apart.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>
#include <vector>

#include "common/regeln/text.h"
#include "common/toolkit/key_bindings.h"

class QMenuBar;
class QWidget;

namespace kit {

// One key or a run of keys ("0 … 9"); a key sequence of two steps is a menu's access key
// followed by an entry's ("Alt+S, N").
struct Tastenspanne {
    QKeySequence erste;
    QKeySequence letzte;  // the same as erste for one key

    bool operator==(const Tastenspanne&) const = default;
};

// One row of the keys window: the keys and what they do.
struct Tastenzeile {
    QList<Tastenspanne> tasten;
    QString wirkung;
};

struct Tastengruppe {
    QString titel;
    std::vector<Tastenzeile> zeilen;
};

// The name of a key as the window shows it, in German () or English: "Strg+N",
// "Pfeil links", "Alt+S, N"; a run is "0 … 9".
QString tastenname(const QKeySequence& taste);
QString tastenname(const Tastenspanne& spanne);
// A row's keys, joined: "Eingabe, Enter, Leertaste".
QString tastennamen(const Tastenzeile& zeile);

// Every single key of the rows, runs spelt out.
QList<QKeySequence> alle_tasten(const std::vector<Tastenzeile>& zeilen);

// A menu entry's caption without its access key's ampersand.
QString ohne_zugang(QString caption);

// The menu bar's access keys: Alt with a menu's letter opens it (or runs a command on the
// bar), and an entry's letter then runs the entry. A menu opened by a shortcut of its own
// (zugangsProperty on its action) is listed with it.
std::vector<Tastenzeile> menuezeilen(const QMenuBar& leiste);
// The property that holds the key of a menu whose caption carries no access key ("?").
inline constexpr const char* zugangsProperty = "zugangstaste";
// Every shortcut on an action of the window, with the action's caption (or, for an action
// without one, the caption of the standard command with that shortcut).
std::vector<Tastenzeile> kuerzelzeilen(const QWidget& fenster);
// A key table's rows.
std::vector<Tastenzeile> zeilen(std::span<const KeyBinding> tabelle);
Tastenzeile zeile(const KeyBinding& b);

// What every window of the collection takes alike: Tab and Shift+Tab between the controls,
// Space, Enter and the arrows on a button, Escape to close any window but the game's.
std::vector<Tastenzeile> fensterzeilen();

// The titles of the groups.
inline constexpr Katalogtext Menuegruppe = QT_TRANSLATE_NOOP("brenk", "Menü");
inline constexpr Katalogtext Kuerzelgruppe = QT_TRANSLATE_NOOP("brenk", "Tastenkürzel");
inline constexpr Katalogtext Fenstergruppe = QT_TRANSLATE_NOOP("brenk", "In jedem Fenster");

}  // namespace kit

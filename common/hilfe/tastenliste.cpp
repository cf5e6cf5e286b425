/*
 * Turns the keys of a window into rows of keys and effects, and turns keys into readable names.
 * Rows come from two kinds of source: menuezeilen() and kuerzelzeilen() read live actions, while
 * zeilen() and fensterzeilen() convert key tables through zeile_aus(). For display, tastennamen()
 * splits a row into spans, spans into sequences and sequences into single keys, which einzelname()
 * names. Names and effects are translated when the functions run, so they have to be called again
 * after a language switch.
 */
#include "tastenliste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

#include "common/toolkit/flatbutton.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/standard_commands.h"

namespace kit {

namespace {

struct Tastenwort {
    int taste;
    Katalogtext name;
};

// Keys whose name needs translating; others fall back to Qt's own name. Return and Enter are two
// keys in Qt, the second on the keypad, so each has its entry. Backtab is what Qt reports for
// Shift+Tab and its name already says so: a Shift modifier on it would read
// "Umschalt+Umschalt+Tab".
constexpr Tastenwort Tastenwoerter[] = {
    {Qt::Key_Left, QT_TRANSLATE_NOOP("brenk", "Pfeil links")},
    {Qt::Key_Right, QT_TRANSLATE_NOOP("brenk", "Pfeil rechts")},
    {Qt::Key_Up, QT_TRANSLATE_NOOP("brenk", "Pfeil hoch")},
    {Qt::Key_Down, QT_TRANSLATE_NOOP("brenk", "Pfeil runter")},
    {Qt::Key_Return, QT_TRANSLATE_NOOP("brenk", "Eingabe")},
    {Qt::Key_Enter, QT_TRANSLATE_NOOP("brenk", "Enter (Ziffernblock)")},
    {Qt::Key_Space, QT_TRANSLATE_NOOP("brenk", "Leertaste")},
    {Qt::Key_Tab, QT_TRANSLATE_NOOP("brenk", "Tab")},
    {Qt::Key_Backtab, QT_TRANSLATE_NOOP("brenk", "Umschalt+Tab")},
    {Qt::Key_Delete, QT_TRANSLATE_NOOP("brenk", "Entf")},
    {Qt::Key_Backspace, QT_TRANSLATE_NOOP("brenk", "Rücktaste")},
    {Qt::Key_Escape, QT_TRANSLATE_NOOP("brenk", "Esc")},
};

struct Umschalter {
    Qt::KeyboardModifier taste;
    Katalogtext name;
};

// The order here is the order in the name: Ctrl+Shift+N reads "Strg+Umschalt+N". A modifier that
// is not listed does not appear in the name.
constexpr Umschalter Umschalttasten[] = {
    {Qt::ControlModifier, QT_TRANSLATE_NOOP("brenk", "Strg")},
    {Qt::AltModifier, QT_TRANSLATE_NOOP("brenk", "Alt")},
    {Qt::ShiftModifier, QT_TRANSLATE_NOOP("brenk", "Umschalt")},
};

QString einzelname(QKeyCombination k) {
    QString name;
    for (const Umschalter& u : Umschalttasten)
        if (k.keyboardModifiers() & u.taste) name += translated(u.name) + QLatin1Char('+');
    const int taste = static_cast<int>(k.key());
    for (const Tastenwort& w : Tastenwoerter)
        if (w.taste == taste) return name + translated(w.name);
    // PortableText does not depend on the system's language, so such a name is the same in every
    // language shown.
    return name + QKeySequence(k.key()).toString(QKeySequence::PortableText);
}

// Makes one row from a table's ranges. Both ends of a span get the range's modifiers, which
// alle_tasten() relies on when it spells out a run. A single key becomes a span with equal ends.
Tastenzeile zeile_aus(std::span<const KeyRange> tasten, QString wirkung) {
    Tastenzeile z{{}, std::move(wirkung)};
    for (const KeyRange& r : tasten) {
        const auto mit = [&r](int k) {
            return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(r.modifiers), Qt::Key(k)));
        };
        z.tasten.push_back({mit(r.first), mit(r.last)});
    }
    return z;
}

// Arrays of one element, because a table row refers to its keys as a span of ranges.
constexpr KeyRange Tabtaste[] = {oneKey(Qt::Key_Tab)};
constexpr KeyRange Ruecktab[] = {oneKey(Qt::Key_Backtab)};
constexpr KeyRange Escape[] = {oneKey(Qt::Key_Escape)};

}  // namespace

// Names each step of the sequence, so Alt+S followed by N gives "Alt+S, N". An empty sequence
// gives an empty string.
QString tastenname(const QKeySequence& taste) {
    QStringList teile;
    for (int i = 0; i < taste.count(); ++i) teile << einzelname(taste[i]);
    return teile.join(QStringLiteral(", "));
}

QString tastenname(const Tastenspanne& s) {
    if (s.erste == s.letzte) return tastenname(s.erste);
    return tastenname(s.erste) + QStringLiteral(" … ") + tastenname(s.letzte);
}

QString tastennamen(const Tastenzeile& z) {
    QStringList namen;
    for (const Tastenspanne& s : z.tasten) namen << tastenname(s);
    return namen.join(QStringLiteral(", "));
}

// Flattens the rows in their order and keeps duplicates. A single key is taken over as its whole
// sequence, so two-step menu keys stay intact; a run is counted through by key code.
QList<QKeySequence> alle_tasten(const std::vector<Tastenzeile>& zeilen) {
    QList<QKeySequence> alle;
    for (const Tastenzeile& z : zeilen)
        for (const Tastenspanne& s : z.tasten) {
            if (s.erste == s.letzte) {
                alle << s.erste;
                continue;
            }
            // A run goes from one key to another with the same modifiers (the digits).
            const QKeyCombination a = s.erste[0], b = s.letzte[0];
            // Works because the codes within a run are consecutive: 0 to 9 gives ten sequences.
            // Only the first step of each end is used, with the modifiers of the first key.
            for (int k = static_cast<int>(a.key()); k <= static_cast<int>(b.key()); ++k)
                alle << QKeySequence(QKeyCombination(a.keyboardModifiers(), Qt::Key(k)));
        }
    return alle;
}

QString ohne_zugang(QString caption) {
    // "&&" stands for an ampersand of the caption itself.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled ampersands are parked as \x01 before this line, as it would delete them too:
    // "&Rot && Blau" becomes "&Rot \x01 Blau", then "Rot \x01 Blau", and at last "Rot & Blau".
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// Lists each visible menu of the bar, followed by its visible entries. A menu without any access
// key is left out together with its entries, since no key sequence could start there. Only the
// first level of entries is read.
std::vector<Tastenzeile> menuezeilen(const QMenuBar& leiste) {
    static constexpr Katalogtext Oeffnet = QT_TRANSLATE_NOOP("brenk", "öffnet das Menü „%1“");
    std::vector<Tastenzeile> z;
    for (QAction* a : leiste.actions()) {
        if (!a->isVisible()) continue;
        // A key stored as a property takes precedence; a missing property converts to an empty
        // sequence, and then the caption's letter decides.
        QKeySequence zugang = a->property(zugangsProperty).value<QKeySequence>();
        if (zugang.isEmpty()) {
            const QKeySequence m = QKeySequence::mnemonic(a->text());
            if (m.isEmpty()) continue;
            zugang = QKeySequence(m[0].key() | Qt::ALT);
        }
        const QString caption = ohne_zugang(a->text());
        QMenu* menue = a->menu();
        // An action on the bar without a menu runs at once, so its row carries just the caption
        // instead of "öffnet das Menü".
        if (!menue) {
            z.push_back({{{zugang, zugang}}, caption});
            continue;
        }
        z.push_back({{{zugang, zugang}}, translated(Oeffnet).arg(caption)});
        for (QAction* e : menue->actions()) {
            if (e->isSeparator() || !e->isVisible()) continue;
            const QKeySequence m = QKeySequence::mnemonic(e->text());
            if (m.isEmpty()) continue;
            // Inside an open menu the letter is pressed without Alt, so only the key of the
            // mnemonic is kept. With the menu on Alt+H, "&Tastatur" gives Alt+H followed by T.
            const QKeySequence folge(zugang[0], QKeyCombination(m[0].key()));
            z.push_back(
                {{{folge, folge}}, caption + QStringLiteral(" › ") + ohne_zugang(e->text())});
        }
    }
    return z;
}

// Makes one row for each action below the window that has a shortcut, using its primary one. The
// actions come in the order findChildren() returns them.
std::vector<Tastenzeile> kuerzelzeilen(const QWidget& fenster) {
    std::vector<Tastenzeile> z;
    QList<QAction*> gesehen;
    for (QAction* a : fenster.findChildren<QAction*>()) {
        if (gesehen.contains(a) || a->shortcut().isEmpty()) continue;
        gesehen << a;
        // A menu's own opener is listed with the menu.
        if (a->property(zugangsProperty).isValid()) continue;
        // An action without a caption borrows that of a standard entry with the same keys. The
        // loop does not stop at a match, so the last one counts; without a match the effect stays
        // empty.
        QString wirkung = ohne_zugang(a->text());
        if (wirkung.isEmpty())
            for (const MenuEntry& e : StandardEntries)
                if (e.shortcut && standardKeys(*e.shortcut) == a->shortcut())
                    wirkung = ohne_zugang(entryCaption(e, false));
        z.push_back({{{a->shortcut(), a->shortcut()}}, wirkung});
    }
    return z;
}

// The effect is translated here, so a table can be constant and hold only catalogue texts.
Tastenzeile zeile(const KeyBinding& b) {
    return zeile_aus(b.keys, translated(b.effect));
}

std::vector<Tastenzeile> zeilen(std::span<const KeyBinding> tabelle) {
    std::vector<Tastenzeile> z;
    for (const KeyBinding& b : tabelle) z.push_back(zeile(b));
    return z;
}

// The table is local, but the rows hold their own strings and key sequences, so nothing in the
// result refers to it after the return. ButtonPressKeys, EnterKeys and ButtonFocusKeys are shared
// constants, so a change to them shows up in these rows.
std::vector<Tastenzeile> fensterzeilen() {
    const KeyBinding tabelle[] = {
        {Tabtaste, QT_TRANSLATE_NOOP("brenk", "zum nächsten Bedienelement")},
        {Ruecktab, QT_TRANSLATE_NOOP("brenk", "zum vorigen Bedienelement")},
        {ButtonPressKeys, QT_TRANSLATE_NOOP("brenk", "drückt den Knopf mit dem Fokus")},
        {EnterKeys, QT_TRANSLATE_NOOP("brenk", "auf einem Knopf: drücken ihn")},
        {ButtonFocusKeys,
         QT_TRANSLATE_NOOP("brenk", "auf einem Knopf: zum vorigen oder nächsten Knopf")},
        {Escape, QT_TRANSLATE_NOOP("brenk", "schließt jedes Fenster außer dem des Spiels")},
    };
    return zeilen(tabelle);
}

}  // namespace kit

#include "tastenliste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

#include "common/toolkit/flatbutton.h"
#include "common/toolkit/qtext.h"
#include "common/toolkit/standard_commands.h"

namespace kit {

namespace {

struct Tastenwort {
    int taste;
    Text name;
};

constexpr Tastenwort Tastenwoerter[] = {
    {Qt::Key_Left, {"Pfeil links", "Left"}},
    {Qt::Key_Right, {"Pfeil rechts", "Right"}},
    {Qt::Key_Up, {"Pfeil hoch", "Up"}},
    {Qt::Key_Down, {"Pfeil runter", "Down"}},
    {Qt::Key_Return, {"Eingabe", "Return"}},
    {Qt::Key_Enter, {"Enter (Ziffernblock)", "Enter (keypad)"}},
    {Qt::Key_Space, {"Leertaste", "Space"}},
    {Qt::Key_Tab, {"Tab", "Tab"}},
    {Qt::Key_Backtab, {"Umschalt+Tab", "Shift+Tab"}},
    {Qt::Key_Delete, {"Entf", "Delete"}},
    {Qt::Key_Backspace, {"Rücktaste", "Backspace"}},
    {Qt::Key_Escape, {"Esc", "Esc"}},
};

struct Umschalter {
    Qt::KeyboardModifier taste;
    Text name;
};

constexpr Umschalter Umschalttasten[] = {
    {Qt::ControlModifier, {"Strg", "Ctrl"}},
    {Qt::AltModifier, {"Alt", "Alt"}},
    {Qt::ShiftModifier, {"Umschalt", "Shift"}},
};

QString einzelname(QKeyCombination k, bool Tysk) {
    QString name;
    for (const Umschalter& u : Umschalttasten)
        if (k.keyboardModifiers() & u.taste) name += qtext(u.name, Tysk) + QLatin1Char('+');
    const int taste = static_cast<int>(k.key());
    for (const Tastenwort& w : Tastenwoerter)
        if (w.taste == taste) return name + qtext(w.name, Tysk);
    return name + QKeySequence(k.key()).toString(QKeySequence::PortableText);
}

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

constexpr KeyRange Tabtaste[] = {oneKey(Qt::Key_Tab)};
constexpr KeyRange Ruecktab[] = {oneKey(Qt::Key_Backtab)};
constexpr KeyRange Escape[] = {oneKey(Qt::Key_Escape)};

}  // namespace

QString tastenname(const QKeySequence& taste, bool Tysk) {
    QStringList teile;
    for (int i = 0; i < taste.count(); ++i) teile << einzelname(taste[i], Tysk);
    return teile.join(QStringLiteral(", "));
}

QString tastenname(const Tastenspanne& s, bool Tysk) {
    if (s.erste == s.letzte) return tastenname(s.erste, Tysk);
    return tastenname(s.erste, Tysk) + QStringLiteral(" … ") + tastenname(s.letzte, Tysk);
}

QString tastennamen(const Tastenzeile& z, bool Tysk) {
    QStringList namen;
    for (const Tastenspanne& s : z.tasten) namen << tastenname(s, Tysk);
    return namen.join(QStringLiteral(", "));
}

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
            for (int k = static_cast<int>(a.key()); k <= static_cast<int>(b.key()); ++k)
                alle << QKeySequence(QKeyCombination(a.keyboardModifiers(), Qt::Key(k)));
        }
    return alle;
}

QString ohne_zugang(QString caption) {
    // "&&" stands for an ampersand of the caption itself.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

std::vector<Tastenzeile> menuezeilen(const QMenuBar& leiste, bool Tysk) {
    static constexpr Text Oeffnet{"öffnet das Menü „%1“", "opens the menu “%1”"};
    std::vector<Tastenzeile> z;
    for (QAction* a : leiste.actions()) {
        if (!a->isVisible()) continue;
        QKeySequence zugang = a->property(zugangsProperty).value<QKeySequence>();
        if (zugang.isEmpty()) {
            const QKeySequence m = QKeySequence::mnemonic(a->text());
            if (m.isEmpty()) continue;
            zugang = QKeySequence(m[0].key() | Qt::ALT);
        }
        const QString caption = ohne_zugang(a->text());
        QMenu* menue = a->menu();
        if (!menue) {
            z.push_back({{{zugang, zugang}}, caption});
            continue;
        }
        z.push_back({{{zugang, zugang}}, qtext(Oeffnet, Tysk).arg(caption)});
        for (QAction* e : menue->actions()) {
            if (e->isSeparator() || !e->isVisible()) continue;
            const QKeySequence m = QKeySequence::mnemonic(e->text());
            if (m.isEmpty()) continue;
            const QKeySequence folge(zugang[0], QKeyCombination(m[0].key()));
            z.push_back(
                {{{folge, folge}}, caption + QStringLiteral(" › ") + ohne_zugang(e->text())});
        }
    }
    return z;
}

std::vector<Tastenzeile> kuerzelzeilen(const QWidget& fenster, bool Tysk) {
    std::vector<Tastenzeile> z;
    QList<QAction*> gesehen;
    for (QAction* a : fenster.findChildren<QAction*>()) {
        if (gesehen.contains(a) || a->shortcut().isEmpty()) continue;
        gesehen << a;
        // A menu's own opener is listed with the menu.
        if (a->property(zugangsProperty).isValid()) continue;
        QString wirkung = ohne_zugang(a->text());
        if (wirkung.isEmpty())
            for (const MenuEntry& e : StandardEntries)
                if (e.shortcut && standardKeys(*e.shortcut) == a->shortcut())
                    wirkung = ohne_zugang(qtext(e.caption, Tysk));
        z.push_back({{{a->shortcut(), a->shortcut()}}, wirkung});
    }
    return z;
}

Tastenzeile zeile(const KeyBinding& b, bool Tysk) {
    return zeile_aus(b.keys, qtext(b.effect, Tysk));
}

std::vector<Tastenzeile> zeilen(std::span<const KeyBinding> tabelle, bool Tysk) {
    std::vector<Tastenzeile> z;
    for (const KeyBinding& b : tabelle) z.push_back(zeile(b, Tysk));
    return z;
}

std::vector<Tastenzeile> fensterzeilen(bool Tysk) {
    const KeyBinding tabelle[] = {
        {Tabtaste, {"zum nächsten Bedienelement", "to the next control"}},
        {Ruecktab, {"zum vorigen Bedienelement", "to the previous control"}},
        {ButtonPressKeys, {"drückt den Knopf mit dem Fokus", "presses the focused button"}},
        {EnterKeys, {"auf einem Knopf: drücken ihn", "on a button: press it"}},
        {ButtonFocusKeys,
         {"auf einem Knopf: zum vorigen oder nächsten Knopf",
          "on a button: to the previous or next button"}},
        {Escape,
         {"schließt jedes Fenster außer dem des Spiels", "closes any window but the game's"}},
    };
    return zeilen(tabelle, Tysk);
}

}  // namespace kit

/*
 * Drives a window's help as a player would: it names keys, finds a free letter for the "?" menu,
 * opens that menu, and reads the keys window and the About window. Game puts a real window with
 * its help on the screen; key presses and direct calls then open the modal windows. A ModalCloser
 * set up beforehand records what opened and runs its whileOpen callback, where the texts are read.
 * The language is shared by the whole process, so a window test switches it, calls
 * sprache_anwenden on the help, and then shows the window again.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "common/toolkit/program.h"
#include "common/toolkit/qt_language.h"
#include "hilfe.h"
#include "modal_closer.h"
#include "two_languages.h"

namespace {

using namespace kit;

// A key or a run of keys, with its name in both languages. An empty bis means a single key.
struct NameCase {
    QKeySequence von, bis;
    const char* deutsch;
    const char* englisch;
};

// The second chord of Alt+S, N is the plain letter, so its name carries no modifier in either
// language. The last row is a run, named by its two ends.
const NameCase Names[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_N), {}, "Strg+N", "Ctrl+N"},
    {QKeySequence(Qt::SHIFT | Qt::Key_F1), {}, "Umschalt+F1", "Shift+F1"},
    {QKeySequence(Qt::ALT | Qt::Key_S, QKeyCombination(Qt::Key_N)), {}, "Alt+S, N", "Alt+S, N"},
    {QKeySequence(Qt::Key_Left), {}, "Pfeil links", "Left"},
    {QKeySequence(Qt::Key_Return), {}, "Eingabe", "Return"},
    {QKeySequence(Qt::Key_Space), {}, "Leertaste", "Space"},
    {QKeySequence(Qt::Key_1), QKeySequence(Qt::Key_9), "1 … 9", "1 … 9"},
};

// A key the window names wrongly is a key the player looks for in vain.
TEST(KeyNames, SayTheKeyInTheLanguageShown) {
    for (const NameCase& c : Names) {
        // A single key becomes a run that starts and ends on itself: Ctrl+N gives {Ctrl+N,
        // Ctrl+N}, while the last row keeps {1, 9}.
        const Tastenspanne s{c.von, c.bis.isEmpty() ? c.von : c.bis};
        showGerman(true);
        // The English name is streamed here to tell which row failed.
        EXPECT_EQ(tastenname(s), QString::fromUtf8(c.deutsch)) << c.englisch;
        showGerman(false);
        EXPECT_EQ(tastenname(s), QString::fromUtf8(c.englisch));
    }
}

// A key that acts only with Shift held must say so, or the plain key is tried in vain.
TEST(KeyNames, ARowOfATableKeepsTheModifiersItsKeysNeed) {
    static constexpr KeyRange Umschalt_Enter[] = {
        {Qt::Key_Return, Qt::Key_Return, Qt::ShiftModifier}};
    const Tastenzeile z = zeile({Umschalt_Enter, "senkt"});
    EXPECT_EQ(tastennamen(z), "Umschalt+Eingabe");
    // The modifier has to be in the sequence as well as in the name: EachMenuRowReachesItsEntry
    // presses the keys that alle_tasten returns.
    EXPECT_EQ(alle_tasten({z}), QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_Return)});
}

TEST(KeyNames, ARunListsEveryKeyOfIt) {
    // One row with one run and no description. Both ends belong to the run, so 0 to 3 gives four
    // keys.
    const std::vector<Tastenzeile> z{{{{QKeySequence(Qt::Key_0), QKeySequence(Qt::Key_3)}}, {}}};
    EXPECT_EQ(alle_tasten(z),
              (QList<QKeySequence>{QKeySequence(Qt::Key_0), QKeySequence(Qt::Key_1),
                                   QKeySequence(Qt::Key_2), QKeySequence(Qt::Key_3)}));
}

constexpr MenuEntry BoardBar[] = {
    {"mnu_Spiel", "&Spiel", nullptr, Command::submenu},
    standard(Command::newGame, "mnu_Spiel"),
    {"mnu_Optionen", "&Optionen", nullptr, Command::submenu},
    standard(Command::rules),
    standard(Command::dice),
    standard(Command::money),
    standard(Command::language),
};
// These two captions take H and I, the first two letters of "Hilfe", which leaves L as the next
// one free.
constexpr MenuEntry HilfeTaken[] = {
    {"mnu_Hand", "&Hand", nullptr, Command::submenu},
    {"mnu_Insel", "&Insel", nullptr, Command::submenu},
};

// The "?" menu's letter must open it in both languages: a letter another entry uses in
// either would open that one instead.
TEST(HelpLetter, IsOneNoEntryOfTheBarUsesInEitherLanguage) {
    EXPECT_EQ(hilfebuchstabe(BoardBar), QChar('H'));
    EXPECT_EQ(hilfebuchstabe(HilfeTaken), QChar('L'));
    // An entry on the bar that is not in the table (a game's own) counts too.
    EXPECT_EQ(hilfebuchstabe(BoardBar, {QStringLiteral("&Hilfe")}), QChar('I'));
}

// A window with a menu from a table, a rules entry on F1 and a help.
struct Game {
    QString ordner = QStringLiteral("/nirgends/Statistik");
    bool vorlaeufig = false;
    std::unique_ptr<Form> w = std::make_unique<Form>();
    // Declared after w, so it is destroyed first, while the window it was built on still exists.
    std::unique_ptr<Hilfe> hilfe;
    int regeln = 0;
    std::vector<Tastengruppe> eigene() const {
        static constexpr KeyRange Ziffern[] = {{Qt::Key_1, Qt::Key_9}};
        static constexpr KeyBinding Tasten[] = {{Ziffern, "Zahl"}};
        // This run comes out in the keys window as the row "1 … 9 = Zahl", in a group of the
        // game's own.
        return {{QStringLiteral("Brett"), zeilen(Tasten)}};
    }
    // Without the menu the window has neither a bar nor a rules action on F1, and regeln stays 0.
    // The callbacks hold this, so a Game must stay where it was built.
    explicit Game(bool mit_menue = true) {
        if (mit_menue) {
            QMenu* spiel = w->addMenu("mnu_Spiel", "&Spiel");
            w->addCommand(spiel, "mnu_neu", "&neu", [] {});
            // No parent menu is given, so the entry stands on the bar itself and its letter runs
            // it at once.
            QAction* r = w->addCommand(nullptr, "mnu_Regeln", "&Regeln", [this] { ++regeln; });
            setEntryShortcut(r, standard(Command::rules));
        }
        // Made after the entries, so that the "?" menu can come last and F1 is already taken by
        // then. The table passed is the same with or without a menu, so whether F1 is free has to
        // show from the window.
        hilfe = std::make_unique<Hilfe>(
            *w, Hilfeangaben{.kennung = Kennung,
                             .menue = BoardBar,
                             .wuerfelbefehl = standard(Command::dice).caption,
                             .statistik =
                                 [this] {
                                     // Both fields are read when the help asks, so a test can
                                     // change them after the Game is built and see the new text at
                                     // the next showing.
                                     return Statistikort{ordner, vorlaeufig};
                                 },
                             .eigene_tasten = [this] { return eigene(); }});
        w->setClientSize(6000, 3000);
        w->show();
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions contain a return
        // statement that a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // Qt runs a window's shortcuts while that window is active, so the simulated keys could go
        // nowhere without this.
        QApplication::setActiveWindow(w.get());
    }
    static constexpr Programmkennung Kennung{
        "org.example.Probe", "Probe", {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, 4}};
};

TEST(HelpMenu, StandsLastOnTheBarAndItsLetterOpensIt) {
    Game g;
    const QList<QAction*> leiste = g.w->menu()->actions();
    ASSERT_FALSE(leiste.isEmpty());
    EXPECT_EQ(leiste.back()->menu(), g.hilfe->menue());
    EXPECT_EQ(leiste.back()->text(), QStringLiteral("?"));
    QTest::keyClick(g.w.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), g.hilfe->menue());
    // An open popup grabs the keyboard and would take the keys pressed after it.
    g.hilfe->menue()->hide();
}

// F1 stays the rules'; the keys take the next key, and where F1 is free they take it.
TEST(HelpMenu, TheKeysTakeF1OnlyWhereNoRulesHaveIt) {
    {
        // The inner scope destroys this window before the one without a menu is shown, so the two
        // cannot compete for F1.
        Game g;
        EXPECT_EQ(g.hilfe->tastatur_befehl()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        // Has to exist before the key is pressed: a modal window runs its own event loop, and
        // keyClick would not come back until something closed it.
        ModalCloser modal;
        QTest::keyClick(g.w.get(), Qt::Key_F1);
        EXPECT_EQ(g.regeln, 1);
        // Counting the rules call is not enough; F1 must also leave the keys window closed.
        EXPECT_TRUE(modal.opened.empty());
        QTest::keyClick(g.w.get(), Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(modal.opened, std::vector<std::string>{"frm_Tastatur"});
    }
    Game ohne(false);
    EXPECT_EQ(ohne.w->findChild<QMenuBar*>(), nullptr) << "a window without a bar gains none";
    ModalCloser modal;
    QTest::keyClick(ohne.w.get(), Qt::Key_F1);
    EXPECT_EQ(modal.opened, std::vector<std::string>{"frm_Tastatur"});
}

// Flattens the two levels of the tree into lines: a group gives its title, and a row below it
// gives "keys = meaning", such as "Brett" followed by "1 … 9 = Zahl".
QStringList texte(const QTreeWidget& t) {
    QStringList z;
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* g = t.topLevelItem(i);
        z << g->text(0);
        for (int k = 0; k < g->childCount(); ++k)
            z << g->child(k)->text(0) + " = " + g->child(k)->text(1);
    }
    return z;
}

// Each menu row of the keys window is a key that reaches an entry of the bar: Alt with the
// menu's letter opens the menu, the entry's letter runs it.
TEST(KeysWindow, EachMenuRowReachesItsEntry) {
    Game g;
    const std::vector<Tastengruppe> gruppen = g.hilfe->tastengruppen();
    ASSERT_FALSE(gruppen.empty());
    // The menu rows are expected in the first group; a group put before it would make this test
    // press the wrong keys.
    const std::vector<Tastenzeile>& menue = gruppen.front().zeilen;
    QStringList erreicht;
    // The entries run nothing here; the menus report which entry a key reached. The "?"
    // menu's own opener stays live.
    for (QAction* a : g.w->findChildren<QAction*>())
        if (!a->property(zugangsProperty).isValid()) a->blockSignals(true);
    QObject::connect(g.w->menu(), &QMenuBar::triggered,
                     [&](QAction* a) { erreicht << a->objectName(); });
    for (const QKeySequence& k : alle_tasten(menue)) {
        SCOPED_TRACE(k.toString().toStdString());
        // Only the first chord goes to the window. For "Alt+H, T" that opens the "?" menu, and T
        // must then go to the popup, which is where the keyboard is.
        QTest::keySequence(g.w.get(), QKeySequence(k[0]));
        // A command on the bar itself is run at once, and the bar marks it.
        if (!QApplication::activePopupWidget() && g.w->menu()->activeAction())
            erreicht << g.w->menu()->activeAction()->objectName();
        if (k.count() > 1) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            // Qt's codes for letters and digits equal their ASCII values, so the cast turns
            // Qt::Key_T into 'T'.
            QTest::keyClick(popup, static_cast<char>(k[1].key()));
        }
        // A menu left open would make the check for a command on the bar fail for the next key.
        if (QWidget* offen = QApplication::activePopupWidget()) offen->hide();
    }
    for (QAction* a : g.w->findChildren<QAction*>()) a->blockSignals(false);
    // One hit per key, in the order of the rows. A key that reaches nothing, or the wrong entry,
    // changes the list.
    EXPECT_EQ(erreicht, (QStringList{"mnu_neu", "mnu_Regeln", "mnu_Tastatur", "mnu_Ueber"}));
}

TEST(KeysWindow, ListsTheGroupsInTheLanguageShownAndClosesByEnterAndEscape) {
    Game g;
    ModalCloser modal;
    QStringList deutsch, englisch;
    int geschlossen = 0;
    modal.whileOpen = [&](QWidget* w) {
        auto* t = w->findChild<QTreeWidget*>("tbl_Tasten");
        ASSERT_NE(t, nullptr);
        (languageIsGerman() ? deutsch : englisch) = texte(*t);
        // The key goes to the control that has the focus, as a real one would, and to the window
        // if none has it. The German pass closes with Return, the English one with Escape.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                        languageIsGerman() ? Qt::Key_Return : Qt::Key_Escape);
        // Checked inside the callback, so it counts a window that its own key closed and not one
        // that the ModalCloser had to close.
        if (!w->isVisible()) ++geschlossen;
    };
    g.hilfe->tastatur_zeigen();
    showGerman(false);
    // The help is told of the new language before the second showing, whose rows are then read in
    // English.
    g.hilfe->sprache_anwenden();
    g.hilfe->tastatur_zeigen();
    EXPECT_EQ(geschlossen, 2);
    EXPECT_TRUE(deutsch.contains("Strg+N = neu") || deutsch.contains("F1 = Regeln"));
    EXPECT_TRUE(deutsch.contains("Alt+H, T = ? › Tastatur")) << deutsch.join('\n').toStdString();
    EXPECT_TRUE(deutsch.contains("1 … 9 = Zahl"));
    // The rules hold F1 in this window, so the keys window is listed under Shift+F1.
    EXPECT_TRUE(englisch.contains("Shift+F1 = keys")) << englisch.join('\n').toStdString();
    EXPECT_TRUE(englisch.contains("Tab = to the next control"));
    EXPECT_EQ(g.hilfe->tastaturfenster()->windowTitle(), "keys");
}

// Zero-width spaces are taken out of the copied text, so a long folder path compares equal to the
// plain one. A label that is not found gives an empty string instead of a crash.
QString label(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(name);
    return l ? l->text().remove(QChar(0x200b)) : QString();
}

TEST(AboutWindow, TellsVersionFolderAndDiceAndFollowsTheLanguage) {
    Game g;
    ModalCloser modal;
    QStringList gesehen;
    // Adds five strings per showing: title, version, statistics, dice and licence, at indexes 0 to
    // 4.
    modal.whileOpen = [&](QWidget* w) {
        gesehen << w->windowTitle() << label(w, "lbl_Version") << label(w, "lbl_Statistik")
                << label(w, "lbl_Wuerfel") << label(w, "lbl_Lizenz");
    };
    g.hilfe->ueber_zeigen();
    // The licence text is compared with itself here, so this checks the first four strings and the
    // count; how the licence begins is checked next.
    EXPECT_EQ(gesehen, (QStringList{"Über Probe", "Version " + QString(version()),
                                    "Statistik: /nirgends/Statistik",
                                    "Die Geschichte der Würfel erzählt das Fenster „Brenk'sche "
                                    "Würfel“ (Menü „Brenk'sche Würfel“).",
                                    gesehen.value(4)}));
    EXPECT_TRUE(gesehen.value(4).startsWith("Lizenz: MIT, wie in der Datei LICENSE. Copyright"));

    // The callback appends, so without this index 0 would still be the German title.
    gesehen.clear();
    showGerman(false);
    g.vorlaeufig = true;
    g.hilfe->sprache_anwenden();
    g.hilfe->ueber_zeigen();
    EXPECT_EQ(gesehen.value(0), "About Probe");
    EXPECT_EQ(gesehen.value(2),
              "Statistics for this run only, in a private temporary folder: /nirgends/Statistik");

    gesehen.clear();
    // vorlaeufig is still true, so this also shows that a missing folder outweighs the note about
    // a temporary one.
    g.ordner.clear();
    g.hilfe->ueber_zeigen();
    EXPECT_EQ(gesehen.value(2), "no statistics");
}

// A screen reader reads a dialog's text when it opens; a bare window it passes over.
TEST(AboutWindow, IsADialogWhoseTextAScreenReaderGets) {
    Game g;
    ModalCloser modal;
    QAccessible::setActive(true);
    int geschlossen = 0;
    modal.whileOpen = [&](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Dialog);
        // The description has to hold the text of the labels, because a reader announces that when
        // the dialog opens.
        const QString text = a->text(QAccessible::Description);
        for (const char* n : {"lbl_Name", "lbl_Version", "lbl_Kommentar", "lbl_Lizenz",
                              "lbl_Statistik", "lbl_Wuerfel"})
            EXPECT_TRUE(text.contains(label(w, n))) << n;
        // Escape closes the first showing and Key_Enter, the keypad's key and not Key_Return, the
        // second. If Escape fails, the count stays 0, Escape is tried again and the final count
        // falls short.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                        geschlossen == 0 ? Qt::Key_Escape : Qt::Key_Enter);
        if (!w->isVisible()) ++geschlossen;
    };
    g.hilfe->ueber_zeigen();
    g.hilfe->ueber_zeigen();
    EXPECT_EQ(geschlossen, 2);
    // Accessibility is switched for the whole process, so it is turned off again for later tests.
    QAccessible::setActive(false);
}

}  // namespace

// What a screen reader is told while a Kastun game is played, event by event, without the
// screen reader: each change once, a throw and a stone each as one utterance, the windows in
// their proper kinds. The test with Orca itself (orca_test.sh) checks what it makes of them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "clock.h"
#include "frm_Kastun.h"
#include "modal_closer.h"
#include "screen_reader.h"
#include "scripted_random.h"
#include "vorlesen.h"

namespace {

using namespace kit;

struct KastunGame {
    QTemporaryDir dir;
    ScriptedRandom random;
    FakeClock clock;
    kastun::frm_Kastun window{Brettumgebung{random, clock, dir.path(), [] {}}};

    KastunGame() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void throwDice(int a, int b, int c) {
        random.pushGemischt(a, b, c);
        QTest::mouseClick(window.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

QStringList names(const std::vector<ScreenReaderEvents::Event>& events, QAccessible::Role role) {
    QStringList n;
    for (const auto& e : events)
        if (e.role == role) n.append(e.name);
    return n;
}

TEST(ScreenReader, HearsAThrowOnceAsOneUtteranceThoughTheBoardRepaints) {
    ScreenReaderEvents heard;
    KastunGame g;
    heard.clear();
    g.throwDice(1, 2, 3);
    // Every paint of the board sets the message line anew.
    g.window.Bild().repaint();
    QCoreApplication::processEvents();
    // The thrown numbers, drawn on the window, can be read there.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&g.window.canvas())->text(QAccessible::Name),
              "Wurf 1, 2, 3");
    EXPECT_EQ(heard.said(),
              QStringList{"Wurf 1, 2, 3. blaue Steine: Reihe 9, Spalte 1; Reihe 9, "
                          "Spalte 2; Reihe 9, Spalte 3. Sie müssen ziehen. Erster Zug"});
}

TEST(ScreenReader, HearsEachMoveOnceAndTheLostGameBeforeItsStatistics) {
    ScreenReaderEvents heard;
    KastunGame g;
    g.throwDice(1, 2, 3);
    heard.clear();
    g.window.Bild().setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i) QTest::keyClick(&g.window.Bild(), Qt::Key_Right);
    // The board's own focus comes first, then its field: the last focus is the one heard.
    const auto focus = heard.of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().role, QAccessible::ListItem);
    EXPECT_EQ(names(focus, QAccessible::ListItem),
              (QStringList{"Reihe 9, Spalte 1: blauer Stein", "Reihe 9, Spalte 2: blauer Stein",
                           "Reihe 9, Spalte 3: blauer Stein", "Reihe 9, Spalte 4: leer",
                           "Reihe 9, Spalte 5: leer"}));
    heard.clear();
    QTest::keyClick(&g.window.Bild(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said(), QStringList{"roter Stein. Zweiter Zug"});
    // The field's new name, for a screen reader that keeps names; no move, no second word.
    EXPECT_EQ(names(heard.of(QAccessible::NameChanged), QAccessible::ListItem),
              QStringList{"Reihe 9, Spalte 5: roter Stein"});
    EXPECT_TRUE(heard.of(QAccessible::Focus).empty());
    for (int i = 0; i < 2; ++i) QTest::keyClick(&g.window.Bild(), Qt::Key_Right);
    QTest::keyClick(&g.window.Bild(), Qt::Key_Return);
    heard.clear();
    // Four blue in row 9. The game lets its events run before the message; what stood in the
    // message line meanwhile is no news, and the result comes before the statistics window.
    ModalCloser modal;
    QStringList vor_der_statistik;
    modal.whileOpen = [&](QWidget*) { vor_der_statistik = heard.said(); };
    g.throwDice(4, 8, 9);
    // The stones of the last throw too, though the new game has cleared them when it ends.
    const QString ende =
        "Wurf 4, 8, 9. blaue Steine: Reihe 9, Spalte 4; Reihe 9, Spalte 8; "
        "Reihe 9, Spalte 9. Sie haben verloren!";
    EXPECT_EQ(vor_der_statistik, QStringList{ende});
    // Then the new game's prompt, once.
    EXPECT_EQ(heard.said(), (QStringList{ende, "Würfeln Sie endlich"}));
}

TEST(ScreenReader, JoinsTwoMessagesOfOneInputAsOneUtteranceWithoutAStrayFullStop) {
    ScreenReaderEvents heard;
    QWidget window;
    QLabel text(&window), word(&window);
    {
        const Ansagen_sammeln sammeln(&window);
        // Zantor's message ends in a blank.
        meldung_setzen(&text, "Drei nebeneinander! Du hast verloren! ");
        meldung_setzen(&word, "Verloren!");
    }
    EXPECT_EQ(heard.said(), QStringList{"Drei nebeneinander! Du hast verloren! Verloren!"});
}

TEST(ScreenReader, FindsTheGameAFrameAndTheStatisticsADialogToReadInFull) {
    KastunGame g;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&g.window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Kastun");
    {
        ModalCloser modal;
        g.window.befehl("mnu_Statistik")->trigger();
    }
    ASSERT_NE(g.window.statistikfenster(), nullptr);
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(g.window.statistikfenster());
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    // The money window is a dialog too, its boxes named by the labels above them.
    {
        ModalCloser modal;
        g.window.befehl("mnu_Geld")->trigger();
    }
    ASSERT_NE(g.window.geldfenster(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(g.window.geldfenster())->role(),
              QAccessible::Dialog);
    for (const char* box : {"txt_Einsatz", "txt_Kredit"}) {
        auto* b = g.window.geldfenster()->findChild<QWidget*>(box);
        ASSERT_NE(b, nullptr) << box;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name),
                  QString::fromLatin1(box + 4))
            << box;
    }
    // Row by row, each caption beside its count.
    EXPECT_EQ(dialog->text(QAccessible::Description),
              "gewonnen: 0, verloren: 0, remis: 0, Spiele: 0, Prozent: .00");
}

}  // namespace

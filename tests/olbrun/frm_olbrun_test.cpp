/*
 * Drives the real game window with simulated keys and clicks and checks what it shows and what it
 * writes to its statistics file. Each test gets its own temporary folder and a scripted random
 * source, so the computer's numbers are known beforehand. A game runs from two typed numbers,
 * whose third is filled in, through two queued draws to a click on Enter, which fills the
 * computer's boxes, the outcome and the points. Later tests follow the counts through the file, a
 * second window and several ways of ending.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <utility>

#include "accessible_names.h"
#include "frm_Olbrun.h"
#include "olbrun_beschreibung.h"
#include "run_until_end.h"
#include "scripted_random.h"
#include "session_end.h"
#include "statistik_datei.h"
#include "texts_fit.h"
#include "units.h"

using namespace kit;
using namespace olbrun;

namespace {

// Gives a draw in the middle of the tenth that belongs to z, for z from 0 to 9: 3 becomes 0.35.
// Staying half a step from either edge keeps float rounding from turning it into a neighbouring
// number.
float zieht(int z) {
    return (static_cast<float>(z) + 0.5f) / 10.0f;
}

struct OlbrunWindow : ::testing::Test {
    QTemporaryDir dir;
    ScriptedRandom random;
    // Declared last so that it is destroyed first, while the folder and the random source it was
    // built with still exist.
    std::unique_ptr<frm_Olbrun> fenster;

    void SetUp() override { open(); }

    // Kept apart from SetUp so that a test can start a second run on the same folder. The new
    // window is built before the assignment destroys the old one; a test that needs the old one
    // gone first must reset the pointer itself.
    void open() {
        fenster = std::make_unique<frm_Olbrun>(random, dir.path());
        fenster->show();
        fenster->activateWindow();
        // The focus checks need an active window. A failed assertion here leaves only open(), not
        // a test body that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    QLineEdit* box(const QString& name) const { return fenster->findChild<QLineEdit*>(name); }
    QLineEdit* spieler(int i) const { return box(QString("txt_Zahl_Spieler(%1)").arg(i)); }
    QLineEdit* computer(int i) const { return box(QString("txt_Zahl_Computer(%1)").arg(i)); }
    QString label(const char* name) const { return fenster->findChild<QLabel*>(name)->text(); }
    QWidget* fokus() const { return QApplication::focusWidget(); }
    void klicken(const char* name) const {
        auto* b = fenster->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void tippen(int i, const char* text) const { QTest::keyClicks(spieler(i), text); }
    QByteArray datei() const {
        QFile f(statistikpfad(olbrun::statistik, dir.path()));
        // The file is read without text conversion, so the \r\n line ends are compared as they
        // are. The marker keeps a file that cannot be opened distinct from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(OlbrunWindow, FirstStartCreatesTheFileAndAllBoxesAreEmpty) {
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(spieler(i)->text().isEmpty());
        EXPECT_TRUE(computer(i)->text().isEmpty());
    }
    EXPECT_TRUE(box("txt_Spielausgang")->text().isEmpty());
    EXPECT_EQ(fenster->windowTitle(), "Olbrun");
    EXPECT_EQ(label("lbl_1"), "Wählen Sie drei Zahlen, deren Summe 10 ergibt:");
    EXPECT_EQ(label("lbl_2"), "Wie sind die Spielregeln?");
    for (const QLabel* l : fenster->findChildren<QLabel*>()) {
        // A label whose text is wider than its contents would be cut off on screen.
        EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
            << l->objectName().toStdString();
    }
}

TEST_F(OlbrunWindow, TypedNumbersAreCompletedOrRefusedAtOnce) {
    struct Fall {
        const char* erste;
        const char* zweite;
        std::array<const char*, 3> danach;
        const char* fokus;
    };
    // 3 and 4 leave 3 for the third box, and 5 and 5 leave 0, which is allowed. 6 and 7 already
    // exceed 10, so both are emptied and the focus returns to the first box. A letter is refused
    // in its own box only: the 2 before the "b" stays.
    const Fall faelle[] = {
        {"3", "4", {"3", "4", "3"}, "cmd_Enter"},
        {"6", "7", {"", "", ""}, "txt_Zahl_Spieler(1)"},
        {"5", "5", {"5", "5", "0"}, "cmd_Enter"},
        {"a", "", {"", "", ""}, "txt_Zahl_Spieler(1)"},
        {"2", "b", {"2", "", ""}, "txt_Zahl_Spieler(2)"},
    };
    for (const auto& f : faelle) {
        // Starts each case with empty boxes, so nothing typed in the case before is left over.
        klicken("cmd_neu");
        tippen(1, f.erste);
        // An empty second string means that nothing is typed into the second box.
        if (*f.zweite) tippen(2, f.zweite);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(spieler(i)->text(), f.danach[i - 1]) << f.erste << f.zweite << " " << i;
        }
        ASSERT_NE(fokus(), nullptr);
        EXPECT_EQ(fokus()->objectName(), f.fokus) << f.erste << f.zweite;
    }
}

TEST_F(OlbrunWindow, EnterPlaysTheNinePairsAndShowsOutcomeAndPoints) {
    struct Fall {
        const char* erste;
        const char* zweite;
        std::array<int, 2> zuege;
        std::array<const char*, 3> computer;
        const char* ausgang;
        const char* spieler_punkte;
        const char* computer_punkte;
    };
    // Each of the player's numbers meets each of the computer's, and the larger one scores; equal
    // numbers score nothing. For 1, 4, 5 against 3, 3, 4 the 1 loses three times, the 4 wins twice
    // and ties once, and the 5 wins three times, which gives 5 to 3.
    const Fall faelle[] = {
        {"1",
         "4",
         {3, 3},
         {"3", "3", "4"},
         "Sie haben gewonnen!",
         "Spieler hat 5 Punkte",
         "Computer hat 3 Punkte"},
        {"3",
         "3",
         {3, 3},
         {"3", "3", "4"},
         "Es ist unendschieden!",
         "Spieler hat 2 Punkte",
         "Computer hat 2 Punkte"},
        {"2",
         "2",
         {7, 8},
         {"7", "3", "0"},
         "Sie haben verloren!",
         "Spieler hat 4 Punkte",
         "Computer hat 5 Punkte"},
    };
    for (const auto& f : faelle) {
        klicken("cmd_neu");
        tippen(1, f.erste);
        tippen(2, f.zweite);
        // Only two numbers are drawn; the third is what is left up to 10. After a 7 the drawn 8
        // would pass 10, so it is cut to 3 and 0 remains.
        random.push(zieht(f.zuege[0]));
        random.push(zieht(f.zuege[1]));
        klicken("cmd_Enter");
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(computer(i)->text(), f.computer[i - 1]);
        EXPECT_EQ(box("txt_Spielausgang")->text(), f.ausgang);
        EXPECT_EQ(label("lbl_Gewinn_Spieler"), f.spieler_punkte);
        EXPECT_EQ(label("lbl_Gewinn_Computer"), f.computer_punkte);
    }
    // The three cases run in one window, and a new game does not reset these counts, so each
    // outcome has been counted once.
    const Spielstand& s = fenster->regeln().stand;
    EXPECT_EQ(s.gewonnene_partien, 1);
    EXPECT_EQ(s.verlorene_partien, 1);
    EXPECT_EQ(s.ausgleich_partien, 1);
}

TEST_F(OlbrunWindow, EnterWithAnEmptyBoxOnlyMovesTheFocusToTheFirstBox) {
    tippen(1, "3");
    klicken("cmd_Enter");
    // The focus goes to the first box although that one is filled and the second is the empty one.
    EXPECT_EQ(fokus(), spieler(1));
    EXPECT_TRUE(box("txt_Spielausgang")->text().isEmpty());
    // No draw may be used up by a refused Enter, or the next game would get the wrong numbers.
    EXPECT_EQ(random.used(), 0u);
}

TEST_F(OlbrunWindow, NewGameEmptiesEveryBoxAndLabel) {
    tippen(1, "1");
    tippen(2, "4");
    random.push(zieht(3));
    random.push(zieht(3));
    klicken("cmd_Enter");
    klicken("cmd_neu");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(spieler(i)->text().isEmpty()) << i;
        EXPECT_TRUE(computer(i)->text().isEmpty()) << i;
    }
    EXPECT_TRUE(label("lbl_Gewinn_Spieler").isEmpty());
    EXPECT_TRUE(label("lbl_Gewinn_Computer").isEmpty());
    EXPECT_TRUE(box("txt_Spielausgang")->text().isEmpty());
    EXPECT_EQ(fokus(), spieler(1));
}

TEST_F(OlbrunWindow, StatisticsStandBesideTheGameAndFollowEachGame) {
    // Opened before the game is played, so the count checked at the end must have been updated in
    // an open window.
    klicken("cmd_Statistik");
    frm_Statistik* s = fenster->statistik();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isModal());
    // The tolerance of one pixel allows for rounding the position to whole pixels.
    EXPECT_NEAR(s->leftUnits() - fenster->leftUnits(), 2000, unitsPerPixel);
    EXPECT_NEAR(s->topUnits() - fenster->topUnits(), 3000, unitsPerPixel);
    tippen(1, "1");
    tippen(2, "4");
    random.push(zieht(3));
    random.push(zieht(3));
    klicken("cmd_Enter");
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(0)")->text(), " 1");
}

TEST_F(OlbrunWindow, ClosingTheWindowKeepsTheGamesOfTheRun) {
    tippen(1, "1");
    tippen(2, "4");
    random.push(zieht(3));
    random.push(zieht(3));
    klicken("cmd_Enter");
    klicken("cmd_Statistik");
    fenster->close();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_FALSE(fenster->statistik()->isVisible());
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n0\r\n"));
    // The next run starts from there.
    open();
    EXPECT_EQ(fenster->regeln().stand.gewonnene_partien, 1);
}

TEST_F(OlbrunWindow, ClosingTheWindowEndsTheProgramWithoutQtsQuitOnLastWindow) {
    // A right click on a box opens its context menu, a window of its own; closing the game
    // a few milliseconds later can leave Qt's quit on the last closed window out, and the
    // program idled on with no window. Closing must end the program by itself, so here Qt's
    // automatic quit is off, and a menu is open when the window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Sends the event straight to the box instead of relying on a simulated right click to produce
    // one.
    const auto menu_oeffnen = [](QWidget* box) {
        const QPoint mitte = box->rect().center();
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, mitte, box->mapToGlobal(mitte));
        QApplication::sendEvent(box, &rechts);
    };
    const int ende = runUntilTheProgramEnds([&] {
        menu_oeffnen(spieler(1));
        QTest::mouseClick(computer(2), Qt::LeftButton);
        menu_oeffnen(spieler(2));
        fenster->close();
    });
    // The setting belongs to the whole application, which the other tests share, so it is put back
    // before anything is checked.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(ende, 0);
    // This takes in the menus too, as they are top-level windows of their own.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

// Fitted one by one, "Computer hat 3 Punkte" came out smaller than the player's line beside it.
TEST_F(OlbrunWindow, TheTextsFitAndThePointsLinesShareOneSize) {
    tippen(1, "1");
    tippen(2, "4");
    random.push(zieht(3));
    random.push(zieht(3));
    // The points lines are empty until a game has been played, so there would be no text to
    // measure.
    klicken("cmd_Enter");
    klicken("cmd_Statistik");
    expectTextsFitAndGroupsAgree(*fenster, "frm_Olbrun");
    // From here on these two names hide the fixture's functions of the same name.
    QLabel* spieler = fenster->findChild<QLabel*>("lbl_Gewinn_Spieler");
    QLabel* computer = fenster->findChild<QLabel*>("lbl_Gewinn_Computer");
    EXPECT_EQ(spieler->font().pointSizeF(), computer->font().pointSizeF());
    ASSERT_NE(fenster->statistik(), nullptr);
    expectTextsFitAndGroupsAgree(*fenster->statistik(), "frm_Statistik");
}

TEST_F(OlbrunWindow, EveryControlIsNamedAndEscapeClosesTheStatistics) {
    klicken("cmd_Statistik");
    expectEveryControlNamed(*fenster, "frm_Olbrun");
    ASSERT_NE(fenster->statistik(), nullptr);
    expectEveryControlNamed(*fenster->statistik(), "frm_Statistik");
    EXPECT_EQ(spieler(2)->accessibleName(), "Ihre 2. Zahl");
    // Makes sure that the window is open, or the check after Escape would pass without proving
    // anything.
    ASSERT_TRUE(fenster->statistik()->isVisible());
    QTest::keyClick(fenster->statistik(), Qt::Key_Escape);
    EXPECT_FALSE(fenster->statistik()->isVisible());
    // Escape must not close the game itself.
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    EXPECT_TRUE(fenster->isVisible());
}

// Fusion shaded the silver button in a gradient beside the flat colours of the tables.
TEST_F(OlbrunWindow, TheStatisticsButtonIsFlatInItsSilver) {
    auto* b = fenster->findChild<QPushButton*>("cmd_Statistik");
    ASSERT_NE(b, nullptr);
    const QImage bild = b->grab().toImage();
    // The grabbed image is in device pixels, so the inset grows with the scale: 4 at a ratio of 1,
    // 8 at a ratio of 2.
    const int r = static_cast<int>(bild.devicePixelRatio() * 4);
    // A gradient in either direction would make at least two of these four corners differ.
    for (QPoint p : {QPoint(r, r), QPoint(bild.width() - r, r), QPoint(r, bild.height() - r),
                     QPoint(bild.width() - r, bild.height() - r)})
        EXPECT_EQ(bild.pixelColor(p), QColor(192, 192, 192)) << p.x() << "," << p.y();
}

// Olbrun kept its games only when its window closed: a SIGTERM or a display gone at logout
// lost every game of the session.
TEST_F(OlbrunWindow, EveryGameIsInTheFileAtOnceAndASigtermEndsTheGameWithThem) {
    tippen(1, "1");
    tippen(2, "4");
    random.push(zieht(3));
    random.push(zieht(3));
    klicken("cmd_Enter");
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n0\r\n"));
    // 1, 4, 5 against 5, 5, 0: lost, three comparisons to four.
    random.push(zieht(5));
    random.push(zieht(5));
    // No new game is started, so Enter plays the numbers still standing in the boxes against the
    // new draws.
    klicken("cmd_Enter");
    EXPECT_EQ(datei(), QByteArray("1\r\n1\r\n0\r\n"));
    // This has to come before the signal, whose default action would end the whole test process.
    kit::endWithSession(*fenster);
    std::raise(SIGTERM);
    // Polls while events are processed, since the window need not be hidden yet when raise()
    // returns.
    QTRY_VERIFY(!fenster->isVisible());
    // Ending must neither lose the two games nor count them again.
    EXPECT_EQ(datei(), QByteArray("1\r\n1\r\n0\r\n"));
}

// A value the game could not read has its new-file value in the game; writing it back on the
// way out, with no game played, would turn the player's count into a zero.
TEST_F(OlbrunWindow, EndingWithoutAGameLeavesAFileItCouldNotReadCleanlyAsItWas) {
    const QByteArray bytes("7\r\nsieben\r\n3\r\n");
    // Both ways out are tried on the same bytes, since each could write the file on its own.
    const std::pair<const char*, std::function<void()>> enden[] = {
        {"close", [this] { fenster->close(); }},
        {"session end", [] { saveForSessionEnd(); }},
    };
    for (const auto& [name, beenden] : enden) {
        SCOPED_TRACE(name);
        // The previous window must be gone before the file is written, so that nothing it does
        // while closing can touch the bytes.
        fenster.reset();
        QFile f(statistikpfad(olbrun::statistik, dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        // Closing flushes the bytes to disk before the new window reads them.
        f.close();
        open();
        // Confirms that the unreadable second line became 0 in the game. Otherwise an unchanged
        // file would not show that this 0 was held back.
        ASSERT_EQ(fenster->regeln().stand.verlorene_partien, 0);
        beenden();
        EXPECT_EQ(datei(), bytes);
    }
}

}  // namespace

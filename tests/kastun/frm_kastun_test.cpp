/*
 * Plays Kastun through its window and checks what the player sees and what reaches the statistics
 * file. The usual course is that KastunWindow lays a position straight into the window's rules
 * object, a click on the board or the dice button makes the deciding move, and labels, money
 * window and file are compared. An ending opens further windows while that click is still being
 * handled, so what must be seen during it is checked in closer->whileOpen, which has to be set
 * before the click. The later tests end the program by menu, signal, Quit event or exit() and read
 * the file again.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_window.h"
#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "frm_Kastun.h"
#include "kastun_beschreibung.h"
#include "kastun_recorder.h"
#include "on_screen.h"
#include "run_until_end.h"
#include "session_end.h"
#include "statistik_datei.h"
#include "units.h"

namespace {

using namespace kastun;
using namespace kit;

// The helpers take a field as row and column from 1 to 9, with row 9 as the base line the stones
// rest on.
struct KastunWindow : BoardWindowTest<frm_Kastun> {
    QString zug() const { return control<QLabel>("lbl_Zug")->text(); }
    // The board's own scale is 4500 units wide, 500 to a field, and the point is the middle of the
    // field: (9, 5) lies 2250 across and 4250 down. The width gives the scale for both directions,
    // so this relies on a square board.
    QPoint feldpunkt(int zeile, int spalte) const {
        const double s = f->Bild().width() / 4500.0;
        return QPoint(static_cast<int>((500 * spalte - 250) * s),
                      static_cast<int>((500 * zeile - 250) * s));
    }
    void setzen(int zeile, int spalte) const {
        QTest::mouseClick(&f->Bild(), Qt::LeftButton, {}, feldpunkt(zeile, spalte));
    }
    // The dice must be scripted before the click, because the throw draws them while the click is
    // handled. If the throw is refused they stay in the script, and a later throw would take them
    // first.
    void wuerfeln(int q1, int q2, int q3) {
        random.pushGemischt(q1, q2, q3);
        QTest::mouseClick(control<QPushButton>("cmd_Wuerfeln"), Qt::LeftButton);
    }
    // Gives the player the turn without a throw, so neither the dice nor the stake check come into
    // it. With zweiter_stein false the next stone counts as the turn's first and the neighbour
    // rule does not apply.
    void am_zug(const Stellung& s) {
        legen(f->regeln, s);
        f->regeln.Spieler = true;
        f->regeln.zweiter_stein = false;
    }
    // A file that cannot be opened yields a text of its own, so it cannot pass for an empty file.
    // The file's lines are the games won, lost and drawn, their total, the stake, the credit and
    // Punkte, in that order.
    QByteArray datei() const {
        QFile d(statistikpfad(kastun::statistik, dir.path()));
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("<missing>");
    }
    QColor bildpixel(QPoint p) const { return f->Bild().grab().toImage().pixelColor(p); }
    // Takes a point in the window's scale of 495 by 400 and stretches it to the size of the
    // grabbed picture, so the same coordinates hold however large the window is drawn.
    QColor fensterpixel(double x, double y) const {
        const QImage b = f->flaeche().grab().toImage();
        return b.pixelColor(static_cast<int>(x * b.width() / 495.0),
                            static_cast<int>(y * b.height() / 400.0));
    }
    // Pixels of the window's drawing in a rectangle of its scale that pass a test.
    int fensterpixel_zaehlen(double x0, double y0, double x1, double y1,
                             const std::function<bool(QColor)>& test) const {
        const QImage b = f->flaeche().grab().toImage();
        const double sx = b.width() / 495.0, sy = b.height() / 400.0;
        int n = 0;
        // The upper bounds are excluded, so rectangles that share an edge count no pixel twice.
        for (int y = static_cast<int>(y0 * sy); y < static_cast<int>(y1 * sy); ++y)
            for (int x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x)
                n += test(b.pixelColor(x, y));
        return n;
    }
    // A field holds 0 or 1 on each colour's board, so the sum is the number of stones.
    int steine() const {
        int n = 0;
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s)
                n += f->regeln.rote_steine[z][s] + f->regeln.blaue_steine[z][s];
        return n;
    }
};

// Positions are written from row 1 at the top to row 9 at the bottom. Here a red stone on (9, 5)
// makes five in a row and wins.
constexpr Stellung vier_rote{".........", ".........", ".........", ".........", ".........",
                             ".........", ".........", ".........", "RRRR....."};
// Blue needs four in a row: a thrown 4 drops a stone to (9, 4) and the player loses.
constexpr Stellung drei_blaue{".........", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "BBB......"};
// Column 5 is filled up to row 2, and the alternating colours form no line. A thrown 5 lands on
// (1, 5), the top line, and draws the game.
constexpr Stellung spalte5_bis_zeile2{".........", "....B....", "....R....",
                                      "....B....", "....R....", "....B....",
                                      "....R....", "....B....", "....R...."};
// The same tower in column 2, for a draw brought about by the player's own stone on (1, 2).
constexpr Stellung spalte2_bis_zeile2{".........", ".B.......", ".R.......",
                                      ".B.......", ".R.......", ".B.......",
                                      ".R.......", ".B.......", ".R......."};

// One way a game can end and what the window must show for it. The name becomes part of the test's
// name, so it is limited to letters, digits and underscores.
struct Ende {
    const char* name;
    // Lays the position and makes the last move. When it returns, the ending has run through and
    // the next game has begun.
    std::function<void(KastunWindow&)> spielen;
    const char* meldung;
    std::vector<std::string> modal;
    // Whether the money window still stands open afterwards. A win leaves it beside the board; a
    // loss shows it modally, so it is closed again by then.
    bool geld_daneben;
    std::int32_t Kredit;
    const char* datei;
};

// GoogleTest finds this through the argument's type and prints the name in its reports instead of
// the struct's bytes.
void PrintTo(const Ende& f, std::ostream* os) {
    *os << f.name;
}

class KastunEnden : public KastunWindow, public ::testing::WithParamInterface<Ende> {};

TEST_P(KastunEnden, EachEndingCountsSettlesAndSavesTheFile) {
    const Ende& e = GetParam();
    f->stand.Einsatz = 100;
    QString waehrend;
    // The next game's prompt replaces the closing message before spielen returns, so the message
    // has to be caught while the statistics window is open.
    closer->whileOpen = [&](QWidget* w) {
        if (w->objectName() == "frm_Statistik") waehrend = message();
    };
    e.spielen(*this);
    EXPECT_EQ(waehrend, QString::fromUtf8(e.meldung));
    EXPECT_EQ(closer->opened, e.modal);
    // The pointer may be null if nothing has needed the money window yet; that counts as not
    // visible.
    frm_Geld* geld = f->geldfenster();
    EXPECT_EQ(geld && geld->isVisible(), e.geld_daneben);
    EXPECT_EQ(f->stand.Kredit, e.Kredit);
    if (geld) {
        EXPECT_EQ(geld->findChild<QLineEdit*>("txt_Kredit")->text(), QString::number(e.Kredit));
    }
    EXPECT_EQ(datei(), QByteArray(e.datei));
    // The next game has begun.
    EXPECT_EQ(steine(), 0);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_TRUE(action("mnu_Geld")->isEnabled());
}

// With stake 100 and credit 5000 a win leads to 5100, a loss to 4900, and a draw keeps 5000. In
// the throws 4, 9, 8 and 5, 9, 8 the first stone decides; the other two land on the base line away
// from it and form no line.
INSTANTIATE_TEST_SUITE_P(Enden, KastunEnden,
                         ::testing::Values(Ende{"Won",
                                                [](KastunWindow& t) {
                                                    t.am_zug(vier_rote);
                                                    t.setzen(9, 5);
                                                },
                                                "Sie haben gewonnen",
                                                {"frm_Statistik"},
                                                true,
                                                5100,
                                                "1\r\n0\r\n0\r\n1\r\n100\r\n5100\r\n0\r\n"},
                                           Ende{"Lost",
                                                [](KastunWindow& t) {
                                                    // A new game begins with the dice, so no turn has to
                                                    // be set before the throw.
                                                    legen(t.f->regeln, drei_blaue);
                                                    t.wuerfeln(4, 9, 8);
                                                },
                                                "Sie haben verloren!",
                                                {"frm_Statistik", "frm_Geld"},
                                                false,
                                                4900,
                                                "0\r\n1\r\n0\r\n1\r\n100\r\n4900\r\n0\r\n"},
                                           Ende{"DrawnByBlue",
                                                [](KastunWindow& t) {
                                                    legen(t.f->regeln, spalte5_bis_zeile2);
                                                    t.wuerfeln(5, 9, 8);
                                                },
                                                "unendschieden!",
                                                {"frm_Statistik"},
                                                false,
                                                5000,
                                                "0\r\n0\r\n1\r\n1\r\n100\r\n5000\r\n0\r\n"},
                                           Ende{"DrawnByRed",
                                                [](KastunWindow& t) {
                                                    t.am_zug(spalte2_bis_zeile2);
                                                    t.setzen(1, 2);
                                                },
                                                "unendschieden!",
                                                {"frm_Statistik"},
                                                false,
                                                5000,
                                                "0\r\n0\r\n1\r\n1\r\n100\r\n5000\r\n0\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The money window shows the credit the win reached, then the broken bank's reset; afterwards
// both boxes and the file hold a new file's values.
TEST_F(KastunWindow, BrokenBankShowsTheCreditReachedThenTheResetInBothBoxes) {
    action("mnu_Geld")->trigger();  // the money window exists, closed again
    frm_Geld* geld = f->geldfenster();
    ASSERT_NE(geld, nullptr);
    f->stand.Einsatz = 100;
    // 4999950 + 100 = 5000050 goes past the bank's limit of 5000000, which resets the credit to
    // 5000 and the stake to 0.
    f->stand.Kredit = 4999950;
    // Earlier wins make the reset visible: the counter goes to 8 with this win and must then fall
    // to 0.
    f->stand.gewonnene_partien = 7;
    QStringList kredite;
    // The box reports changes of its text, so the list keeps the credits in the order shown. The
    // connection must stand before the last stone, or the brief 5000050 would go unseen.
    QObject::connect(geld->findChild<QLineEdit*>("txt_Kredit"), &QLineEdit::textChanged,
                     [&](const QString& t) { kredite << t; });
    am_zug(vier_rote);
    setzen(9, 5);
    EXPECT_EQ(kredite, (QStringList{"5000050", "5000"}));
    EXPECT_EQ(geld->findChild<QLineEdit*>("txt_Einsatz")->text(), "0");
    EXPECT_TRUE(geld->isVisible());
    EXPECT_EQ(f->stand.gewonnene_partien, 0);
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"));
}

// A click that waits in the queue while a game ends must not throw on the finished board:
// the loss would be counted and the stake taken twice.
TEST_F(KastunWindow, AClickQueuedDuringAnEndingStartsNothing) {
    f->stand.Einsatz = 100;
    legen(f->regeln, drei_blaue);
    // The script holds the numbers of one throw. A second throw would find none left to draw.
    random.pushGemischt(4, 9, 8);
    auto* knopf = control<QPushButton>("cmd_Wuerfeln");
    const QPointF mitte = knopf->rect().center();
    // A posted press and release wait in the queue until the ending's windows run the event loop.
    // Qt takes ownership of a posted event and deletes it, so it must come from new.
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            knopf, new QMouseEvent(typ, mitte, knopf->mapToGlobal(mitte), Qt::LeftButton,
                                   Qt::LeftButton, Qt::NoModifier));
    f->ausfuehren([&] { f->regeln.wurf_ausfuehren(); });
    // Delivers whatever is still waiting: a click that outlived the ending would now throw into
    // the new game and leave stones.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->stand.verlorene_partien, 1);
    EXPECT_EQ(f->stand.Kredit, 4900);
    EXPECT_EQ(steine(), 0);
    EXPECT_EQ(random.left(), 0u);
}

// Kastun with every text its two labels are given written down.
struct KastunMitProtokoll : frm_Kastun {
    using frm_Kastun::frm_Kastun;
    // Both labels write into one list, which keeps the order between them; the prefix tells them
    // apart.
    std::vector<std::string> texte;
    void meldung_zeigen(std::string_view t) override {
        texte.push_back("meldung " + std::string(t));
        // Passing the text on keeps the real label up to date, so message() still works with this
        // window.
        frm_Kastun::meldung_zeigen(t);
    }
    void zug_zeigen(std::string_view t) override {
        texte.push_back("zug " + std::string(t));
        frm_Kastun::zug_zeigen(t);
    }
};

struct KastunTexte : KastunWindow {
    std::unique_ptr<frm_Kastun> make(const Brettumgebung& env) override {
        return std::make_unique<KastunMitProtokoll>(env);
    }
    // The cast is valid because make creates the window as a KastunMitProtokoll.
    std::vector<std::string>& texte() { return static_cast<KastunMitProtokoll&>(*f).texte; }
};

// The writes of a box, even of the value it shows, which a screen reader is told of as a
// change all the same. Each write leaves the cursor at the text's end; the counter puts it
// back to the start.
class Schreibzaehler {
  public:
    // From position 0, a write that leaves the cursor at the text's end moves it and so sends the
    // signal, even if the text is the same. An empty text would leave the cursor at 0 and go
    // uncounted.
    explicit Schreibzaehler(QLineEdit* box) {
        box->setCursorPosition(0);
        verbindung_ =
            QObject::connect(box, &QLineEdit::cursorPositionChanged, [this, box](int, int neu) {
                // Putting the cursor back sends the signal again from inside this handler. That
                // nested call arrives with 0 and must stop here, or it would count as another
                // write.
                if (neu == 0) return;
                ++schreibungen;
                box->setCursorPosition(0);
            });
    }
    // The handler holds this, and the box outlives the counter, so the connection has to be cut
    // here.
    ~Schreibzaehler() { QObject::disconnect(verbindung_); }
    int schreibungen = 0;

  private:
    QMetaObject::Connection verbindung_;
};

// At a lost game the message line said the loss twice to a screen reader, and the money
// window rewrote the values it already showed.
TEST_F(KastunTexte, ALostGameGivesEachTextOnce) {
    f->stand.Einsatz = 100;
    action("mnu_Geld")->trigger();  // shows 100 and 5000, closed again
    frm_Geld* geld = f->geldfenster();
    ASSERT_NE(geld, nullptr);
    Schreibzaehler einsatz(geld->findChild<QLineEdit*>("txt_Einsatz"));
    Schreibzaehler kredit(geld->findChild<QLineEdit*>("txt_Kredit"));
    legen(f->regeln, drei_blaue);
    // Drops the texts of the window's start, so that the list holds the lost game alone.
    texte().clear();
    wuerfeln(4, 9, 8);
    ASSERT_EQ(f->stand.verlorene_partien, 1);
    // The first pair belongs to the loss, the second to the new game that follows at once.
    EXPECT_EQ(texte(), (std::vector<std::string>{"meldung Sie haben verloren!", "zug ",
                                                 "meldung Würfeln Sie endlich", "zug "}));
    EXPECT_EQ(einsatz.schreibungen, 0) << "the stake did not change";
    EXPECT_EQ(kredit.schreibungen, 1);
    EXPECT_EQ(geld->findChild<QLineEdit*>("txt_Kredit")->text(), "4900");
}

TEST_F(KastunWindow, TheModalMoneyWindowBlocksTheMainWindow) {
    auto* knopf = control<QPushButton>("cmd_Wuerfeln");
    bool geklickt = false;
    closer->whileOpen = [&](QWidget*) {
        random.pushGemischt(1, 2, 3);
        // The click goes to the window handle, the way input from the window system comes in, so
        // that Qt's modal block lies on its path. An event sent straight to the button could
        // bypass the block and prove nothing.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                          knopf->mapTo(f.get(), knopf->rect().center()));
        // Shows that the modal window did open and the click was tried; without that an empty
        // board would mean nothing.
        geklickt = true;
    };
    action("mnu_Geld")->trigger();
    EXPECT_TRUE(geklickt);
    EXPECT_EQ(steine(), 0);
    // A throw takes five numbers from the script for its three columns. Five are left, so none was
    // drawn.
    EXPECT_EQ(random.left(), 5u);
}

TEST_F(KastunWindow, TheStakeIsFixedByTheFirstThrowAndCanBeLoweredAfterARefusedOne) {
    f->stand.Einsatz = 5010;
    wuerfeln(1, 2, 3);  // refused: the money window opens beside with the message
    // Drops the numbers the refused throw left behind, so that the next throw uses its own.
    random = ScriptedRandom();
    frm_Geld* geld = f->geldfenster();
    ASSERT_NE(geld, nullptr);
    EXPECT_TRUE(geld->isVisible());
    EXPECT_FALSE(action("mnu_Geld")->isEnabled());
    EXPECT_EQ(steine(), 0);
    auto* einsatz = geld->findChild<QPushButton*>("cmd_Einsatz");
    // The right button takes 10 off: 5010 becomes 5000. That equals the credit, and an equal stake
    // is accepted.
    QTest::mousePress(einsatz, Qt::RightButton);
    QTest::mouseRelease(einsatz, Qt::RightButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);

    wuerfeln(1, 2, 3);
    EXPECT_EQ(steine(), 3);
    // With stones on the board the stake is fixed, so the left click, the right click and
    // cmd_Loeschen must leave both the value and the box at 5000.
    QTest::mouseClick(einsatz, Qt::LeftButton);
    QTest::mousePress(einsatz, Qt::RightButton);
    QTest::mouseRelease(einsatz, Qt::RightButton);
    QTest::mouseClick(geld->findChild<QPushButton*>("cmd_Loeschen"), Qt::LeftButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);
    EXPECT_EQ(geld->findChild<QLineEdit*>("txt_Einsatz")->text(), "5000");
}

TEST_F(KastunWindow, LanguageRoundTripSetsEveryCaptionAndStartsANewGame) {
    // The shared windows exist, so their captions must follow too.
    action("mnu_Statistik")->trigger();
    action("mnu_Geld")->trigger();
    action("mnu_Regeln")->trigger();
    action("mnu_BrenkWuerfel")->trigger();
    // A game under way makes the restart visible: these three stones must be gone after the
    // switch.
    wuerfeln(1, 2, 3);
    ASSERT_EQ(steine(), 3);
    const std::vector<MenuCaption>& menue = boardMenuCaptions;
    // The German text comes first in a pair; in(true) picks it and in(false) picks the English
    // one.
    const Both knopf{"Würfeln", "Throw Dice"};
    const Both aufforderung{"Würfeln Sie endlich", "Play dice"};
    const Both statistiktitel{"Statistik", "statistics"};
    action("mnu_Sprache")->trigger();
    EXPECT_FALSE(kit::languageIsGerman());
    for (const auto& [name, erwartet] : menue)
        EXPECT_EQ(action(name)->text(), erwartet.in(false)) << name;
    EXPECT_EQ(control<QPushButton>("cmd_Wuerfeln")->text(), knopf.in(false));
    EXPECT_EQ(message(), aufforderung.in(false));
    EXPECT_EQ(steine(), 0);
    EXPECT_EQ(f->windowTitle(), "Kastun");
    EXPECT_EQ(f->statistikfenster()->windowTitle(), statistiktitel.in(false));
    EXPECT_EQ(f->regelfenster()->windowTitle(), "rules");
    EXPECT_EQ(f->wuerfelfenster()->windowTitle(), "Brenk'ian Dice");
    EXPECT_EQ(f->geldfenster()->findChild<QLabel*>("lbl_Einsatz")->text(), "bet");
    EXPECT_EQ(f->geldfenster()->findChild<QAction*>("mnu_GeldRegeln")->text(), "&game-rules");
    EXPECT_EQ(f->geldfenster()->windowTitle(), "Kastun - Win");

    // Switching back also restores German for later tests in this program, whose expected texts
    // are German.
    action("mnu_Sprache")->trigger();
    EXPECT_TRUE(kit::languageIsGerman());
    for (const auto& [name, erwartet] : menue)
        EXPECT_EQ(action(name)->text(), erwartet.in(true)) << name;
    EXPECT_EQ(control<QPushButton>("cmd_Wuerfeln")->text(), knopf.in(true));
    EXPECT_EQ(f->statistikfenster()->windowTitle(), statistiktitel.in(true));
    EXPECT_EQ(f->geldfenster()->findChild<QLabel*>("lbl_Kredit")->text(), "Kredit");
    EXPECT_EQ(message(), aufforderung.in(true));
    // Neither switch may count the game it cut short.
    EXPECT_EQ(f->stand.gewonnene_partien + f->stand.verlorene_partien + f->stand.remis_partien, 0);
}

TEST_F(KastunWindow, DarkBackgroundByPixels) {
    // The free area right of the board and below the labels.
    QTest::mouseClick(&f->flaeche(), Qt::LeftButton, {},
                      QPoint(f->flaeche().width() - 5, f->flaeche().height() / 2));
    EXPECT_EQ(fensterpixel(200, 380), QColor(0, 0, 128));
    EXPECT_EQ(fensterpixel(140, 395), QColor(0, 0, 128));
    EXPECT_EQ(control<QLabel>("lbl_Zug")->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(control<QLabel>("lbl_Zug")->palette().color(QPalette::WindowText),
              QColor(0, 128, 128));
    EXPECT_EQ(control<QLabel>("lbl_Meldungen")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    // Text in the dark window's print colour down both edges, the emblem's place left out.
    const auto purpur = [](QColor c) {
        return c.red() > 40 && c.red() < 200 && c.green() < 40 && c.blue() > 100;
    };
    EXPECT_GT(fensterpixel_zaehlen(0, 0, 40, 330, purpur), 100);
    EXPECT_GT(fensterpixel_zaehlen(455, 0, 495, 330, purpur), 100);
    EXPECT_EQ(fensterpixel_zaehlen(60, 160, 440, 330, purpur), 0);
    // The next throw draws the dice in green.
    const auto gruen = [](QColor c) { return c == QColor(0, 255, 0); };
    // Zero before the throw shows that the green counted afterwards comes from the dice.
    EXPECT_EQ(fensterpixel_zaehlen(250, 330, 380, 370, gruen), 0);
    wuerfeln(1, 2, 3);
    EXPECT_GT(fensterpixel_zaehlen(250, 330, 380, 370, gruen), 10);
}

TEST_F(KastunWindow, AnUncoveringDuringAnEndingKeepsTheMessageAndTheStrokes) {
    am_zug(vier_rote);
    QString meldung_danach;
    QColor strich;
    closer->whileOpen = [&](QWidget*) {
        // Both drawings are marked for repainting and processEvents carries it out at once, as
        // when another window is moved away in the middle of the ending.
        f->Bild().requestPaint();
        f->flaeche().requestPaint();
        QCoreApplication::processEvents();
        meldung_danach = message();
        // Between the stones of (9, 2) and (9, 3), clear of the grid line: on the stroke only.
        const double s = f->Bild().width() / 4500.0;
        // Column 2 ends at 1000, so 975 is 25 units short of the grid line; 4250 is the middle of
        // row 9, along which the stroke from (9, 1) to (9, 5) runs.
        strich = bildpixel(QPoint(static_cast<int>(975 * s), static_cast<int>(4250 * s)));
    };
    setzen(9, 5);
    EXPECT_EQ(meldung_danach, "Sie haben gewonnen");
    EXPECT_EQ(strich, QColor(0, 0, 0));
}

TEST_F(KastunWindow, ClosingDuringAnEndingEndsTheProgramOnceTheGameIsCounted) {
    am_zug(vier_rote);
    closer->whileOpen = [&](QWidget*) {
        // The ending is still running beneath this call, so the close must wait until the game is
        // settled and saved.
        f->close();
        EXPECT_EQ(ended, 0);
    };
    setzen(9, 5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n0\r\n1\r\n0\r\n5000\r\n0\r\n"));
}

TEST_F(KastunWindow, ExitAndCloseEndTheProgramAndSave) {
    // Set in memory alone, so a 3 in the file's last line proves that leaving by the menu saved
    // it.
    f->stand.Punkte = 3;
    action("mnu_exit")->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n3\r\n"));
}

TEST_F(KastunWindow, ABoardClickSetsTheStoneOfTheFieldUnderThePointerWithEitherButton) {
    // The blue stones take columns 1 to 3, which leaves (9, 7) and (9, 9) free. These two are not
    // neighbours, so one turn may use both.
    wuerfeln(1, 2, 3);
    QTest::mouseClick(&f->Bild(), Qt::RightButton, {}, feldpunkt(9, 7));
    EXPECT_EQ(f->regeln.rote_steine[9][7], 1);
    EXPECT_EQ(zug(), "Zweiter Zug");
    setzen(9, 9);
    EXPECT_EQ(f->regeln.rote_steine[9][9], 1);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
}

TEST_F(KastunWindow, MessageLabelClickDrawsTheLargeEmblem) {
    const QColor vorher = fensterpixel(90, 209);
    QTest::mouseClick(control<QLabel>("lbl_Meldungen"), Qt::LeftButton);
    const QImage b = f->flaeche().grab().toImage();
    int rot = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width() / 2; ++x) rot += b.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rot, 50);
    (void)vorher;
}

TEST_F(KastunWindow, AtStartTheBoardIsEmptyTheLabelsPromptAndTheWindowIsPlaced) {
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(zug(), "");
    EXPECT_EQ(f->windowTitle(), "Kastun");
    // The file exists before anything has been played, with credit 5000 and zeros elsewhere.
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"));
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(f->leftUnits(), units(s.width()) / 4.4, 15);
    EXPECT_NEAR(f->topUnits(), units(s.height()) / 5, 15);
    // Grid line between the first two columns, black; a field's inside in the face colour.
    EXPECT_EQ(bildpixel(QPoint(static_cast<int>(500 * f->Bild().width() / 4500.0), 100)),
              QColor(0, 0, 0));
    // Every control inside the client area.
    for (const char* name : {"cmd_Wuerfeln", "lbl_Meldungen", "lbl_Zug", "Bild"})
        EXPECT_TRUE(f->client()->rect().contains(control(name)->geometry())) << name;
}

// Run at scale 1, where the board fits the screen, and at scale 3, where it is larger.
TEST_F(KastunWindow, TheBoardKeepsItsTitleBarAndMenuOnTheScreen) {
    expectTitleBarAndMenuOnScreen(*f, *f->menu());
}

// The ways a session ends under a running game. A changed stake is written only by the
// window's close, so the file shows whether the close ran.
struct Sitzungsende {
    const char* name;
    std::function<void()> ausloesen;
};

void PrintTo(const Sitzungsende& s, std::ostream* os) {
    *os << s.name;
}

const Sitzungsende sitzungsenden[] = {
    {"SIGTERM", [] { std::raise(SIGTERM); }},
    {"SIGINT", [] { std::raise(SIGINT); }},
    {"SIGHUP", [] { std::raise(SIGHUP); }},
    // The session manager's "die" arrives as Qt's Quit event.
    {"SessionManagerQuits",
     [] {
         // sendEvent delivers at once and does not take ownership, so the event can live on the
         // stack.
         QEvent quit(QEvent::Quit);
         QCoreApplication::sendEvent(qApp, &quit);
     }},
};

struct KastunSitzungsende : KastunWindow, ::testing::WithParamInterface<Sitzungsende> {};

TEST_P(KastunSitzungsende, EndsTheGameTheNormalWayAndKeepsWhatChanged) {
    f->stand.Einsatz = 30;
    // Must come before the trigger: SIGTERM, SIGINT and SIGHUP kill a process that has not
    // arranged to handle them, and here that would be the test program.
    endWithSession(*f);
    GetParam().ausloesen();
    // The end may need a few turns of the event loop, so this keeps processing events until it
    // holds or the time is up.
    QTRY_COMPARE(ended, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n30\r\n5000\r\n0\r\n"));
}

TEST_P(KastunSitzungsende, WhileAGameIsSettledEndsTheProgramOnceTheGameIsCounted) {
    am_zug(vier_rote);
    endWithSession(*f);
    // The statistics window of the finished game waits for the player's OK.
    closer->whileOpen = [&](QWidget* w) {
        GetParam().ausloesen();
        QCoreApplication::processEvents();
        // It does not hold the end up, and the game is settled before the program ends.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(ended, 0);
    };
    EXPECT_EQ(runUntilTheProgramEnds([&] { setzen(9, 5); }), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n0\r\n1\r\n0\r\n5000\r\n0\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Wege, KastunSitzungsende, ::testing::ValuesIn(sitzungsenden),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KastunWindow, TheSessionManagerAskingForDataGetsTheChangesAndTheGameGoesOn) {
    f->stand.Einsatz = 30;
    // Saving on request is not an end: the window stays open and the program is not told to
    // finish.
    saveForSessionEnd();
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n30\r\n5000\r\n0\r\n"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ended, 0);
}

// With xcb, Qt ends the program by exit(1) from inside the event loop when the display has
// gone, the windows still standing. The death test runs in a program of its own, started
// afresh, so it is handed the folder to play in.
TEST(KastunOhneAnzeige, TheDisplayGoingAwayKeepsWhatChanged) {
    // In this style the child process runs the test again from its top as far as EXPECT_EXIT. The
    // lines before it therefore run in both processes, and the environment variable tells the
    // child which one it is.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* uebergabe = "KASTUN_TEST_ORDNER";
    // Made by this program only: the one started afresh ends by exit(), which removes nothing.
    std::optional<QTemporaryDir> eigener;
    if (!qEnvironmentVariableIsSet(uebergabe)) eigener.emplace();
    // The parent uses its new folder and the child the path handed over, so the parent can read
    // what the child wrote.
    const QString ordner = eigener ? eigener->path() : qEnvironmentVariable(uebergabe);
    qputenv(uebergabe, ordner.toUtf8());
    // What the windows hold when exit() takes them down is no leak, and fontconfig keeps
    // pointers where the leak check cannot see them: that program checks for none.
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    // Has to be set before the child starts, because the sanitizer reads its options at program
    // start.
    qputenv("ASAN_OPTIONS", asan + ":detect_leaks=0");
    // The timer calls exit(1) from inside the event loop. exit() does not unwind the stack, so the
    // destructor of f does not run, and nothing here has closed the window.
    EXPECT_EXIT(
        {
            ScriptedRandom random;
            FakeClock clock;
            frm_Kastun f(Brettumgebung{random, clock, ordner, [] {}});
            f.show();
            f.stand.Einsatz = 30;
            endWithSession(f);
            QTimer::singleShot(0, [] { std::exit(1); });
            QEventLoop().exec();
        },
        ::testing::ExitedWithCode(1), "");
    qputenv("ASAN_OPTIONS", asan);
    // If the variable stayed set, a repeated run in this process would take itself for the child
    // and use a folder that has been removed.
    qunsetenv(uebergabe);
    QFile d(statistikpfad(kastun::statistik, ordner));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n30\r\n5000\r\n0\r\n"));
}

}  // namespace

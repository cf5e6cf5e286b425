/*
 * Plays the game through its real window: mouse clicks, keys and menu commands go in, and labels,
 * pixels, rule state, the statistics file and the fake clock are read back. The fixture places
 * clicks and samples by board field, lays out positions directly in the rules, and feeds each
 * throw from scripted dice. A move runs to its end inside the click that starts it, flashes and
 * modal windows included. Whatever must be seen or done in the middle is therefore registered
 * first, as a clock callback or as the closer's whileOpen hook. The cases run from the opening
 * picture through throws, captures and endings to language, dark background, repainting and exit.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board_window.h"
#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "frm_Geld.h"
#include "frm_Murrin.h"
#include "murrin_beschreibung.h"
#include "scripted_random.h"
#include "statistik_datei.h"
#include "units.h"

namespace {

using namespace kit;
using namespace murrin;

// Lays out a board from rows of text, row 1 first: 'r' red, 'b' blue, anything else free.
void legen(MurrinRegeln& regeln, const std::vector<std::string>& reihen) {
    // Both colours are emptied first, so a field left free in the text is free on the board
    // whatever stood there before.
    regeln.rote_steine = {};
    regeln.blaue_steine = {};
    // Rows may be fewer or shorter than the board, and the rest stays free. Characters past the
    // ninth are ignored, while the number of rows is left to the caller.
    for (size_t z = 0; z < reihen.size(); ++z)
        for (size_t s = 0; s < reihen[z].size() && s < 9; ++s) {
            // The rules count rows and columns from 1: the character at [0][0] is field (1, 1).
            if (reihen[z][s] == 'r') regeln.rote_steine[z + 1][s + 1] = 1;
            if (reihen[z][s] == 'b') regeln.blaue_steine[z + 1][s + 1] = 1;
        }
}

// Pixels are compared for exact equality with these, so they suit flat fills and outlines, not
// text with blended edges.
const QColor Rotq(255, 0, 0), Blauq(0, 0, 255), Schwarzq(0, 0, 0);

QColor q(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Each test gets a fresh window. The helpers work in two scales: the board picture, 4500 units
// wide, and the whole window, 500 by 420.
struct MurrinWindow : BoardWindowTest<frm_Murrin> {
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    QString zug() const { return text("lbl_Zug"); }

    // A field's centre in the picture's pixels, and a point on its stone's outline.
    QPoint feldpunkt(int zeile, int spalte, double dx = 0) const {
        // Nine columns share 4500 units, 500 to a field. The one factor taken from the width
        // serves both axes, so the picture's scale must be the same in both.
        const double s = f->Bild().width() / 4500.0;
        return QPoint(static_cast<int>((Brettmass.mitte_x(spalte) + dx) * s),
                      static_cast<int>(Brettmass.mitte_y(zeile) * s));
    }
    QPoint umrisspunkt(int zeile, int spalte) const {
        // One stone radius to the right of the centre lies on the outline, which a flash recolours
        // separately from the fill.
        return feldpunkt(zeile, spalte, Steinradius);
    }
    // Returns once the move is over, with its flashes and modal windows, so a test can check the
    // outcome on the next line.
    void setzen(int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton) const {
        QTest::mouseClick(&f->Bild(), knopf, {}, feldpunkt(zeile, spalte));
    }
    void wuerfeln(int a, int b, int c) {
        // The three values are queued before the click. A throw that is held off or refused leaves
        // them queued, which is how tests tell that no dice were rolled.
        random.pushGeordnet(a, b, c);
        QTest::mouseClick(control<QPushButton>("cmd_Wuerfeln"), Qt::LeftButton);
    }
    // The player is to set a stone in a game whose first red stone stands.
    void am_zug(const std::vector<std::string>& brett, bool zweiter = false) {
        // Sets up the state between a throw and the player's stone without spending dice. With
        // zweiter false the next stone is the first of two, so a successful one leaves \"Zweiter
        // Zug\" in the label.
        legen(f->regeln, brett);
        f->regeln.Spieler = true;
        f->regeln.zweiter_stein = zweiter;
        f->regeln.freier_erster_stein = false;
        // The stones were written straight into the rules, so the picture must be repainted and
        // the event handled before a move or a pixel check relies on it.
        f->Bild().requestPaint();
        QCoreApplication::processEvents();
    }
    QByteArray datei() const {
        // Read without text mode, so the \\r\\n line ends are part of every comparison. The marker
        // keeps a missing file distinct from an empty one.
        QFile d(statistikpfad(murrin::statistik, dir.path()));
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("<missing>");
    }
    QColor bildpixel(QPoint p) const { return f->Bild().grab().toImage().pixelColor(p); }
    // Pixels of one colour in a box of the window's scale of 500 x 420.
    int im_fenster(double x1, double y1, double x2, double y2, const QColor& farbe) const {
        return im_fenster(x1, y1, x2, y2, [&](const QColor& c) { return c == farbe; });
    }
    int im_fenster(double x1, double y1, double x2, double y2,
                   const std::function<bool(const QColor&)>& passt) const {
        // The drawing surface is grabbed at its actual size and the box is scaled to it, so the
        // coordinates hold at any window size.
        const QImage b = f->flaeche().grab().toImage();
        const double sx = b.width() / 500.0, sy = b.height() / 420.0;
        int n = 0;
        // Both ends of the box are included. At 500 by 420 pixels, 264 to 296 covers 33 columns;
        // valid() skips pixels past the edge, as at 500 in a picture 500 wide.
        for (int y = static_cast<int>(y1 * sy); y <= static_cast<int>(y2 * sy); ++y)
            for (int x = static_cast<int>(x1 * sx); x <= static_cast<int>(x2 * sx); ++x)
                n += b.valid(x, y) && passt(b.pixelColor(x, y));
        return n;
    }
    int steine() const {
        int n = 0;
        // Fields hold 0 or 1, so the sum is the number of stones of both colours, captured ones
        // not included.
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s)
                n += f->regeln.rote_steine[z][s] + f->regeln.blaue_steine[z][s];
        return n;
    }
};

// --- Start ---------------------------------------------------------------------------

TEST_F(MurrinWindow, AtStartTheBoardIsShadedTheLabelsPromptAndTheWindowIsPlaced) {
    EXPECT_EQ(f->windowTitle(), "Murrin");
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(zug(), "");
    for (const char* l : {"lbl_Murrin", "lbl_Stein_Anz", "lbl_Punkte"}) EXPECT_EQ(text(l), "");
    EXPECT_EQ(action("mnu_exit")->text(), "&beenden");
    // The file exists as soon as the window does. Its lines are games won, lost, drawn and total,
    // then stake, credit and points.
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"));
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(f->leftUnits(), units(s.width()) / 4.4, 15);
    EXPECT_NEAR(f->topUnits(), units(s.height()) / 5, 15);
    for (const char* name : {"cmd_Wuerfeln", "lbl_Meldungen", "lbl_Zug", "lbl_Murrin",
                             "lbl_Stein_Anz", "lbl_Punkte", "Bild"})
        EXPECT_TRUE(f->client()->rect().contains(control(name)->geometry())) << name;

    // Shades by the chance of a blue stone, and the diagonal's black outline.
    EXPECT_EQ(bildpixel(feldpunkt(3, 3)), q(Diagonalgrau));
    EXPECT_EQ(bildpixel(feldpunkt(1, 5)), q(Hellgrau));
    EXPECT_EQ(bildpixel(feldpunkt(2, 7)), q(Hellgrau));
    EXPECT_EQ(bildpixel(feldpunkt(1, 2)), q(Brettgrau));
    const double px = f->Bild().width() / 4500.0;
    // Fields are 500 units wide, so x = 1000 is the left edge of column 3 and y = 1250 the middle
    // of row 3: a point on the outline of diagonal field (3, 3).
    EXPECT_EQ(bildpixel(QPoint(static_cast<int>(std::lround(1000 * px)),
                               static_cast<int>(std::lround(1250 * px)))),
              Schwarzq);
    // Between the light fields (2, 6) and (2, 7) the grid line stays visible.
    EXPECT_EQ(bildpixel(QPoint(static_cast<int>(std::lround(3000 * px)),
                               static_cast<int>(std::lround(750 * px)))),
              Schwarzq);
    // The column numbers stand over the board, the row numbers right of it.
    EXPECT_GT(im_fenster(175, 15, 460, 36, Schwarzq), 20);
    EXPECT_GT(im_fenster(470, 45, 499, 330, Schwarzq), 20);
}

// --- Throws --------------------------------------------------------------------------

struct Wurffall {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces.
    const char* name;
    int a, b, c;
    std::vector<std::pair<int, int>> blaue;  // (row, column)
};

class MurrinWuerfe : public MurrinWindow, public ::testing::WithParamInterface<Wurffall> {};

TEST_P(MurrinWuerfe, AThrowSetsTheStonesOfItsPairsAndCountsThem) {
    const Wurffall& w = GetParam();
    wuerfeln(w.a, w.b, w.c);
    // The total is compared first. Together with the loop below it proves that exactly the listed
    // fields are filled and no others.
    EXPECT_EQ(steine(), static_cast<int>(w.blaue.size()));
    for (auto [z, s] : w.blaue) {
        EXPECT_EQ(f->regeln.blaue_steine[z][s], 1) << z << "," << s;
        EXPECT_EQ(bildpixel(feldpunkt(z, s)), Blauq) << z << "," << s;
        EXPECT_EQ(bildpixel(umrisspunkt(z, s)), Schwarzq) << z << "," << s;
    }
    const QString n = QString::number(w.blaue.size());
    EXPECT_EQ(text("lbl_Stein_Anz"), n);
    EXPECT_EQ(text("lbl_Murrin"), "0");
    // Points are red minus blue. No red stone stands yet, so six blue stones give -6.
    EXPECT_EQ(text("lbl_Punkte"), "-" + n);
    // A screen reader reads each count with its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->findChild<QLabel*>("lbl_Stein_Anz"))
                  ->text(QAccessible::Name),
              "Blau gesamt: " + n);
    EXPECT_EQ(message(), "Sie müssen ziehen");
    EXPECT_EQ(zug(), "Erster Zug");
    // The dice in their colours, framed.
    EXPECT_GT(im_fenster(264, 354, 296, 386, Blauq), 40);
    // The three dice stand 40 units apart. The pixel counts are lower bounds, leaving room for
    // frame and pips inside each box.
    EXPECT_GT(im_fenster(304, 354, 336, 386, Rotq), 40);
    EXPECT_GT(im_fenster(344, 354, 376, 386, QColor(149, 149, 149)), 40);
}

// Every ordered pair of two dice names a field. 2, 3, 4 gives six different pairs; with 5, 5, 7
// the pairs (5, 7) and (7, 5) each arise twice and (5, 5) is one field, which leaves three.
INSTANTIATE_TEST_SUITE_P(
    Wuerfe, MurrinWuerfe,
    ::testing::Values(
        Wurffall{"SixStones", 2, 3, 4, {{3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}}},
        Wurffall{"ADoubleSetsThree", 5, 5, 7, {{5, 5}, {7, 5}, {5, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MurrinWindow, AStoneThatDoesNotTouchTheRedGroupIsRefused) {
    wuerfeln(2, 3, 4);
    setzen(8, 8);  // the first stone of a game stands anywhere
    EXPECT_EQ(f->regeln.rote_steine[8][8], 1);
    EXPECT_EQ(bildpixel(feldpunkt(8, 8)), Rotq);
    EXPECT_EQ(zug(), "Zweiter Zug");
    setzen(6, 6);  // diagonal contact does not count
    // (7, 7) meets the red stone on (8, 8) at a corner only, whereas (6, 6) does not reach it at
    // all.
    setzen(7, 7, Qt::RightButton);
    EXPECT_EQ(f->regeln.rote_steine[6][6], 0);
    EXPECT_EQ(f->regeln.rote_steine[7][7], 0);
    EXPECT_EQ(bildpixel(feldpunkt(6, 6)), q(Diagonalgrau));
    // A refused stone does not use up the turn: the second stone is still owed.
    EXPECT_EQ(zug(), "Zweiter Zug");
    setzen(8, 7, Qt::RightButton);  // any button sets a stone
    EXPECT_EQ(f->regeln.rote_steine[8][7], 1);
    // Two stones complete the turn, and the game asks for the next throw.
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(text("lbl_Murrin"), "2");
}

TEST_F(MurrinWindow, AFirstStoneWalledInByBlueLosesAtOnce) {
    // The throw puts blue on (2, 3), (4, 3), (3, 2) and (3, 4), the four neighbours of (3, 3). A
    // red stone there has no free field to grow to.
    wuerfeln(2, 3, 4);
    QString waehrend;
    // The message has to be caught while the statistics window is open: by the time the click
    // returns, a new game has replaced it with the prompt.
    closer->whileOpen = [&](QWidget* w) {
        if (w->objectName() == "frm_Statistik") waehrend = message();
    };
    setzen(3, 3);
    EXPECT_EQ(waehrend, "Sie haben verloren!");
    EXPECT_EQ(f->stand.verlorene_partien, 1);
    EXPECT_EQ(steine(), 0);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
}

// --- Captures and their flash --------------------------------------------------------

struct Fangfall {
    const char* name;
    std::vector<std::string> brett;
    // A function rather than a field, because a capture can come from a red stone or from a throw.
    std::function<void(MurrinWindow&)> ziehen;
    // Each captured field with the fill its flash shows, in the order they flash.
    std::vector<std::pair<std::pair<int, int>, QColor>> gefangen;
};

class MurrinFaenge : public MurrinWindow, public ::testing::WithParamInterface<Fangfall> {};

TEST_P(MurrinFaenge, EachCaptureFlashesBlueAndRedThreeTimesThenShowsItsShade) {
    const Fangfall& c = GetParam();
    am_zug(c.brett);
    // All sampling times count from here, since the fake clock need not stand at 0.
    const double t0 = clock.now();
    struct Probe {
        QColor umriss, fuellung;
        QString rot;  // lbl_Murrin
    };
    std::vector<Probe> gesehen;
    // Halfway through every drawing of every flash, in turn.
    const int schritte = Blitzrunden * static_cast<int>(Blitzrunde.size());
    // The samples are booked before the move, because the move plays all flashes within one call.
    // Each capture takes 0.6 seconds, six drawings of 0.1.
    for (size_t i = 0; i < c.gefangen.size(); ++i) {
        const int z = c.gefangen[i].first.first, s = c.gefangen[i].first.second;
        for (int k = 0; k < schritte; ++k)
            clock.at(t0 + 0.6 * static_cast<double>(i) + 0.1 * k + 0.05, [this, &gesehen, z, s] {
                // One grab serves both points, so outline and fill belong to the same drawing. The
                // third drawing of the second capture, for example, is sampled at 0.6 + 0.2 + 0.05
                // = 0.85 seconds.
                const QImage b = f->Bild().grab().toImage();
                gesehen.push_back({b.pixelColor(umrisspunkt(z, s)), b.pixelColor(feldpunkt(z, s)),
                                   text("lbl_Murrin")});
            });
    }
    c.ziehen(*this);

    // Must stop the test on a mismatch: the checks below index by this count and read gesehen[0].
    ASSERT_EQ(gesehen.size(), c.gefangen.size() * static_cast<size_t>(schritte));
    for (size_t i = 0; i < gesehen.size(); ++i) {
        SCOPED_TRACE("drawing " + std::to_string(i));
        // Six drawings per capture is an even number, so each capture starts with blue again and
        // the parity of the overall index is enough.
        EXPECT_EQ(gesehen[i].umriss, i % 2 == 0 ? Blauq : Rotq);
        // Whole-number division finds the capture: drawings 0 to 5 belong to the first, 6 to 11 to
        // the second.
        EXPECT_EQ(gesehen[i].fuellung, c.gefangen[i / static_cast<size_t>(schritte)].second);
        // The count follows once every capture of the pass has been shown.
        EXPECT_EQ(gesehen[i].rot, gesehen[0].rot);
    }
    // Captures flash one after another with no further wait, so two take 1.2 seconds. The
    // tolerance covers floating-point sums only.
    EXPECT_NEAR(clock.now() - t0, 0.6 * static_cast<double>(c.gefangen.size()), 1e-9);
    for (const auto& [feld, fuellung] : c.gefangen) {
        const auto [z, s] = feld;
        EXPECT_EQ(f->regeln.blaue_steine[z][s], 0);
        EXPECT_EQ(bildpixel(feldpunkt(z, s)), q(feldfarbe(z, s)));
        // The outline point is checked too, so that no ring of the flash stays behind on the
        // field.
        EXPECT_EQ(bildpixel(umrisspunkt(z, s)), q(feldfarbe(z, s)));
    }
    EXPECT_EQ(f->regeln.gefangene, static_cast<int>(c.gefangen.size()));
    EXPECT_EQ(text("lbl_Murrin"), QString::number(f->regeln.rot_gesamt));
    // Ensures the label really changed; otherwise the equal counts during the flash would prove
    // nothing.
    EXPECT_NE(text("lbl_Murrin"), gesehen[0].rot);
}

INSTANTIATE_TEST_SUITE_P(
    Faenge, MurrinFaenge,
    ::testing::Values(
        // The red stone that closes the corner was drawn last: the flash fills red.
        Fangfall{"Corner",
                 {"b........", "rr......."},
                 [](MurrinWindow& t) { t.setzen(1, 2); },
                 {{{1, 1}, QColor(255, 0, 0)}}},
        Fangfall{"Edge",
                 {"....br...", "...rr...."},
                 [](MurrinWindow& t) { t.setzen(1, 4); },
                 {{{1, 5}, QColor(255, 0, 0)}}},
        // Two traps filled by one throw of 5, 5, 8: the last stone drawn is blue, and the
        // second flash fills in the shade the first capture left on the board.
        Fangfall{"TwoTrapsOfOneThrow",
                 {".........", ".........", ".........", "....r..r.", "...r.rr.r", "....r..r."},
                 [](MurrinWindow& t) {
                     // am_zug gave the turn to the player; it is handed back so that the throw is
                     // accepted. 5, 5, 8 fills the gaps (5, 5) and (5, 8), each ringed by four red
                     // stones, and puts a third stone on (8, 5), which stays.
                     t.f->regeln.Spieler = false;
                     t.wuerfeln(5, 5, 8);
                 },
                 {{{5, 5}, QColor(0, 0, 255)}, {{5, 8}, QColor(170, 170, 170)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MurrinWindow, InputDuringAFlashStartsNothing) {
    am_zug({"b........", "rr......."});
    const double t0 = clock.now();
    // 0.15 seconds falls in the second drawing of the flash, while the click on (1, 2) is still
    // being handled.
    clock.at(t0 + 0.15, [this] {
        random.pushGeordnet(1, 3, 2);
        QTest::mouseClick(control<QPushButton>("cmd_Wuerfeln"), Qt::LeftButton);
        setzen(3, 1);
        action("mnu_neu")->trigger();
        // A click near this corner is what switches to the dark background elsewhere, so the green
        // checked below shows that it was ignored.
        QTest::mouseClick(&f->flaeche(), Qt::LeftButton, {},
                          QPoint(f->flaeche().width() - 5, f->flaeche().height() - 5));
    });
    setzen(1, 2);
    // All three dice values are unused: neither the throw button nor a new game took any.
    EXPECT_EQ(random.left(), 3u);
    EXPECT_EQ(f->regeln.rote_steine[3][1], 0);
    EXPECT_EQ(f->regeln.gefangene, 1);
    EXPECT_EQ(f->flaeche().background(), Gruen);
    // The capturing stone was the first of the turn and the click on (3, 1) did not count as the
    // second.
    EXPECT_EQ(zug(), "Zweiter Zug");
}

// The keys are the clicks' equals and are held off alike: Return on the throw button, Return
// on the board's cursor and Ctrl+N during a capture's flash start nothing.
TEST_F(MurrinWindow, KeysDuringAFlashStartNothing) {
    am_zug({"b........", "rr......."});
    // Qt delivers focus and shortcuts to the active window, so the key presses need this one
    // activated.
    QApplication::setActiveWindow(f.get());
    const double t0 = clock.now();
    clock.at(t0 + 0.15, [this] {
        random.pushGeordnet(1, 3, 2);
        auto* knopf = control<QPushButton>("cmd_Wuerfeln");
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key_Return);
        f->Bild().setFocus();
        // Eight steps up reach the top from any of the nine rows, so the start row of the cursor
        // does not matter.
        for (int i = 0; i < 8; ++i) QTest::keyClick(&f->Bild(), Qt::Key_Up);  // row 1
        QTest::keyClick(&f->Bild(), Qt::Key_Down);
        QTest::keyClick(&f->Bild(), Qt::Key_Down);  // row 3, column 1
        QTest::keyClick(&f->Bild(), Qt::Key_Return);
        QTest::keySequence(f.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
    });
    setzen(1, 2);
    // Moving the cursor is allowed during a flash. This also proves that Return was pressed on the
    // free field (3, 1), not on one that would refuse a stone anyway.
    EXPECT_EQ(f->cursor().feld(), kit::Cursorraster::nummer({3, 1}));
    EXPECT_EQ(random.left(), 3u);
    EXPECT_EQ(f->regeln.rote_steine[3][1], 0);
    EXPECT_EQ(f->regeln.gefangene, 1);
    EXPECT_EQ(zug(), "Zweiter Zug");
}

TEST_F(MurrinWindow, ClosingDuringAFlashEndsTheProgramOnceItHasSettled) {
    am_zug({"b........", "rr......."});
    // Closing in the middle of a move is put off: the program must not end while the click's
    // handler is still running on the window.
    clock.at(clock.now() + 0.15, [this] {
        f->close();
        EXPECT_EQ(ended, 0);
    });
    // Cleared so that the 4 in the file can come only from the count made after the capture.
    f->stand.Punkte = 0;
    setzen(1, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(f->regeln.gefangene, 1);
    // The count after the capture: red 3 stones + 1 captured, no blue.
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n4\r\n"));
}

// --- Endings -------------------------------------------------------------------------

struct Endfall {
    const char* name;
    // Put into the rules by hand, as this position captures nothing itself.
    int gefangene;
    const char* meldung;
    std::int32_t Kredit;
    // The whole file after the game, so a change in any line shows up.
    const char* datei;
};

class MurrinEnden : public MurrinWindow, public ::testing::WithParamInterface<Endfall> {};

TEST_P(MurrinEnden, EachEndingCountsSettlesAndSavesTheFile) {
    const Endfall& e = GetParam();
    // The stake is what moves the credit: 5000 becomes 5100, 4900 or stays.
    f->stand.Einsatz = 100;
    // The red pair in the corner has no free neighbour once (1, 2) is set: red 2 and the
    // captures against blue 3.
    am_zug({"r.b......", "bb......."});
    f->regeln.gefangene = e.gefangene;
    QString waehrend;
    QString kredit_im_fenster;
    // Both windows are modal and gone when the click returns, so their contents are read here. The
    // credit is already settled when the money window shows it.
    closer->whileOpen = [&](QWidget* w) {
        if (w->objectName() == "frm_Statistik") waehrend = message();
        if (w->objectName() == "frm_Geld")
            kredit_im_fenster = w->findChild<QLineEdit*>("txt_Kredit")->text();
    };
    setzen(1, 2);
    EXPECT_EQ(waehrend, QString::fromUtf8(e.meldung));
    // The money window opens modally after every outcome, a draw included.
    EXPECT_EQ(closer->opened, (std::vector<std::string>{"frm_Statistik", "frm_Geld"}));
    EXPECT_EQ(kredit_im_fenster, QString::number(e.Kredit));
    EXPECT_EQ(f->stand.Kredit, e.Kredit);
    EXPECT_EQ(datei(), QByteArray(e.datei));
    // The next game has begun; the count labels are empty.
    EXPECT_EQ(steine(), 0);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(zug(), "");
    for (const char* l : {"lbl_Murrin", "lbl_Stein_Anz", "lbl_Punkte"}) EXPECT_EQ(text(l), "");
    // The command is disabled while the money window is open and must come back once it closes.
    EXPECT_TRUE(action("mnu_Geld")->isEnabled());
}

// Points are 2 red stones plus captures minus 3 blue: 2 captures give 1 and a win, none gives -1
// and a loss, 1 gives 0 and a draw.
INSTANTIATE_TEST_SUITE_P(Enden, MurrinEnden,
                         ::testing::Values(Endfall{"Won", 2, "Sie haben gewonnen", 5100,
                                                   "1\r\n0\r\n0\r\n1\r\n100\r\n5100\r\n1\r\n"},
                                           Endfall{"Lost", 0, "Sie haben verloren!", 4900,
                                                   "0\r\n1\r\n0\r\n1\r\n100\r\n4900\r\n-1\r\n"},
                                           Endfall{"Drawn", 1, "unendschieden!", 5000,
                                                   "0\r\n0\r\n1\r\n1\r\n100\r\n5000\r\n0\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MurrinWindow, InputDuringAnEndingStartsNothing) {
    am_zug({"r.b......", "bb......."});
    int modal = 0;
    // Runs while the modal window is open, with the move not yet finished. Each of the three
    // commands would otherwise throw dice or start a new game.
    closer->whileOpen = [&](QWidget*) {
        ++modal;
        random.pushGeordnet(1, 3, 2);
        QTest::mouseClick(control<QPushButton>("cmd_Wuerfeln"), Qt::LeftButton);
        action("mnu_neu")->trigger();
        action("mnu_Sprache")->trigger();
    };
    setzen(1, 2);
    // The stake is 0 here, and the statistics window is the only one to open; with a stake of 100
    // the money window follows it.
    EXPECT_EQ(modal, 1);
    EXPECT_EQ(f->stand.verlorene_partien, 1);
    EXPECT_EQ(random.left(), 3u);
    EXPECT_TRUE(kit::languageIsGerman());
    EXPECT_EQ(steine(), 0);
}

TEST_F(MurrinWindow, TheStakeIsFixedByTheFirstThrowAndCanBeLoweredAfterARefusedOne) {
    // One step of 10 above the starting credit of 5000, so the first throw is refused.
    f->stand.Einsatz = 5010;
    wuerfeln(1, 3, 2);  // refused: the money window opens beside with the message
    // The refused throw left its three values in the source; a fresh one keeps them from mixing
    // with those of the next throw.
    random = ScriptedRandom();
    frm_Geld* geld = f->geldfenster();
    ASSERT_NE(geld, nullptr);
    EXPECT_TRUE(geld->isVisible());
    EXPECT_EQ(geld->findChild<QLabel*>("lbl_Meldg")->text(), "Einsatz zu hoch!!!");
    EXPECT_FALSE(action("mnu_Geld")->isEnabled());
    EXPECT_EQ(steine(), 0);
    auto* einsatz = geld->findChild<QPushButton*>("cmd_Einsatz");
    // The right button lowers the stake by 10, from 5010 to 5000. Staking the entire credit is
    // allowed, as the next throw shows.
    QTest::mousePress(einsatz, Qt::RightButton);
    QTest::mouseRelease(einsatz, Qt::RightButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);

    wuerfeln(1, 3, 2);
    EXPECT_EQ(steine(), 6);
    // With the dice thrown, neither raising nor clearing may change the stake of the running game.
    QTest::mouseClick(einsatz, Qt::LeftButton);
    QTest::mouseClick(geld->findChild<QPushButton*>("cmd_Loeschen"), Qt::LeftButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);
}

// --- Language, dark background, uncovering -------------------------------------------

TEST_F(MurrinWindow, LanguageRoundTripSetsEveryCaptionAndStartsANewGame) {
    // The side windows are opened first, so the switch has to change the captions of windows that
    // already exist.
    action("mnu_Statistik")->trigger();
    action("mnu_Geld")->trigger();
    action("mnu_Regeln")->trigger();
    action("mnu_BrenkWuerfel")->trigger();
    wuerfeln(1, 3, 2);
    // Without stones on the board the later check for an empty one would pass even if no new game
    // began.
    ASSERT_GT(steine(), 0);
    const std::vector<MenuCaption>& menue = boardMenuCaptions;
    const Both knopf{"Würfeln", "Throw Dice"};
    const Both aufforderung{"Würfeln Sie endlich", "Play dice"};
    const Both statistiktitel{"Statistik", "statistics"};
    const Both regeltitel{"Regeln", "rules"};
    const Both wuerfeltitel{"Brenk'sche Würfel", "Brenk'ian Dice"};
    const Both einsatzlabel{"Einsatz", "bet"};
    // The window starts in German, so the first switch leads to English and the second back.
    for (bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "German again" : "English");
        action("mnu_Sprache")->trigger();
        EXPECT_EQ(kit::languageIsGerman(), deutsch);
        for (const auto& [name, erwartet] : menue)
            EXPECT_EQ(action(name)->text(), erwartet.in(deutsch)) << name;
        EXPECT_EQ(control<QPushButton>("cmd_Wuerfeln")->text(), knopf.in(deutsch));
        EXPECT_EQ(message(), aufforderung.in(deutsch));
        EXPECT_EQ(steine(), 0);
        EXPECT_EQ(f->windowTitle(), "Murrin");
        EXPECT_EQ(f->statistikfenster()->windowTitle(), statistiktitel.in(deutsch));
        EXPECT_EQ(f->regelfenster()->windowTitle(), regeltitel.in(deutsch));
        EXPECT_EQ(f->wuerfelfenster()->windowTitle(), wuerfeltitel.in(deutsch));
        EXPECT_EQ(f->geldfenster()->findChild<QLabel*>("lbl_Einsatz")->text(),
                  einsatzlabel.in(deutsch));
        EXPECT_EQ(f->geldfenster()->windowTitle(), "Murrin - Win");
        // The rules stay German in both languages.
        f->regelfenster()->malen();
        EXPECT_TRUE(f->regelfenster()->txt_Regeln()->toPlainText().contains(
            "Ihre Strategie gegen den Zufall"));
    }
    // The switch drops a game in progress, and that counts neither as lost nor as drawn.
    EXPECT_EQ(f->stand.gewonnene_partien + f->stand.verlorene_partien + f->stand.remis_partien, 0);
}

// Text is drawn smoothly: its edges blend into the background, so a print is found by the
// hue of its pixels rather than by one exact colour.
bool grau(const QColor& c) {
    // Grey over the dark blue (0, 0, 128) keeps red equal to green, with blue at least as high. A
    // grey of 192 covering three quarters of a pixel gives (144, 144, 176), which passes; the bare
    // background has red 0 and fails.
    return c.red() == c.green() && c.red() > 100 && c.blue() >= c.red();
}
bool lila_auf_dunkel(const QColor& c) {
    // Background and purple share green 0 and blue 128, so blending moves red alone. From 64 up,
    // at least half of the pixel is print.
    return c.green() == 0 && c.blue() == 128 && c.red() >= 64;
}

TEST_F(MurrinWindow, DarkBackgroundByPixels) {
    QTest::mouseClick(&f->flaeche(), Qt::LeftButton, {},
                      QPoint(f->flaeche().width() - 5, f->flaeche().height() - 5));
    EXPECT_GT(im_fenster(130, 380, 160, 415, QColor(0, 0, 128)), 100);
    EXPECT_EQ(control<QLabel>("lbl_Zug")->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(control<QLabel>("lbl_Zug")->palette().color(QPalette::WindowText),
              QColor(0, 128, 128));
    EXPECT_EQ(control<QLabel>("lbl_Meldungen")->palette().color(QPalette::WindowText), Rotq);
    // The count labels keep their colours.
    EXPECT_EQ(control<QLabel>("lbl_Murrin")->palette().color(QPalette::Window), Rotq);
    EXPECT_EQ(control<QLabel>("lbl_Punkte")->palette().color(QPalette::Window), Schwarzq);
    // The names in purple along both edges, the board's numbers grey over them.
    EXPECT_GT(im_fenster(0, 0, 60, 200, lila_auf_dunkel), 100);
    EXPECT_GT(im_fenster(460, 0, 499, 419, lila_auf_dunkel), 100);
    EXPECT_GT(im_fenster(175, 15, 460, 36, grau), 20);
    EXPECT_GT(im_fenster(472, 45, 499, 330, grau), 20);
    // The emblem again, and later prints in grey too: the chart's numbers.
    EXPECT_GT(im_fenster(430, 350, 470, 390, Rotq), 10);
    // Thrown after the switch, to test what is drawn later and not just what the switch repaints.
    wuerfeln(5, 5, 7);
    EXPECT_GT(im_fenster(5, 262, 160, 280, grau), 20);
    EXPECT_GT(im_fenster(264, 354, 296, 386, Blauq), 40);
}

TEST_F(MurrinWindow, AnUncoveringKeepsBoardStonesLabelsAndDrawings) {
    wuerfeln(2, 3, 4);
    setzen(8, 8);
    // Taken after a throw and a stone, so that dice, chart and stones of both colours are all in
    // the picture to be kept.
    const QImage bild = f->Bild().grab().toImage();
    const QImage fenster = f->flaeche().grab().toImage();
    const QString labels =
        message() + zug() + text("lbl_Murrin") + text("lbl_Stein_Anz") + text("lbl_Punkte");
    // Smooth text printed over itself grows heavier with each pass, so repeated repaints would
    // show up as a pixel difference.
    for (int i = 0; i < 2; ++i) {
        f->Bild().requestPaint();
        f->flaeche().requestPaint();
        QCoreApplication::processEvents();
    }
    // Pixel for pixel: nothing lost, and no text printed over itself.
    EXPECT_EQ(f->Bild().grab().toImage(), bild);
    EXPECT_EQ(f->flaeche().grab().toImage(), fenster);
    EXPECT_EQ(message() + zug() + text("lbl_Murrin") + text("lbl_Stein_Anz") + text("lbl_Punkte"),
              labels);
}

TEST_F(MurrinWindow, MessageLabelClickDrawsTheLargeEmblem) {
    // Shows that the area holds almost no red beforehand, so the red found after the click comes
    // from the emblem.
    EXPECT_LT(im_fenster(50, 150, 130, 240, Rotq), 5);
    QTest::mouseClick(control<QLabel>("lbl_Meldungen"), Qt::LeftButton);
    EXPECT_GT(im_fenster(50, 150, 130, 240, Rotq), 50);
}

TEST_F(MurrinWindow, ExitAndCloseEndTheProgramAndSave) {
    wuerfeln(2, 3, 4);
    action("mnu_exit")->trigger();
    EXPECT_EQ(ended, 1);
    // The unfinished game is not counted, but its points are saved: no red stone against six blue
    // gives -6.
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n-6\r\n"));
}

}  // namespace

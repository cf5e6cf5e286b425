/*
 * Drives the Rilo window offscreen through clicks and scripted throws, then checks rules state,
 * painted pixels, labels and the statistics file. A test usually lays out a position with legen,
 * queues throws and clicks through the RiloWindow helpers, and reads the result back from the same
 * window f. Random numbers and time come from fakes, so a flash runs on the clock's schedule and
 * can be probed part way. What happens between the end of a game and the next one is seen only
 * from the closer's whileOpen hook, because the new game is already laid out when the click
 * returns. The last test checks the rules text without a window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board_window.h"
#include "canvas.h"
#include "clock.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "frm_Rilo.h"
#include "rilo_beschreibung.h"
#include "rilo_regeltext.h"
#include "rilo_test_support.h"
#include "statistik_datei.h"
#include "units.h"

namespace {

using namespace rilo;
using namespace kit;

constexpr QColor Rot{255, 0, 0};
constexpr QColor Blau{0, 0, 255};
constexpr QColor Brett{255, 0, 255};
constexpr QColor Schwarz{0, 0, 0};
constexpr QColor Gruen{0, 255, 0};

// Adds up the differences of the three channels, so (225, 0, 0) is 30 away from red and counts,
// while the magenta of the board is 255 away from both red and blue and does not.
bool nahe(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           90;
}

using Steine = std::array<int, 9>;
// Index 0 is column 1 and the value is the row of that column's stone. This setup peaks in row 5
// at column 5; the other one has the nine stones in row 1.
constexpr Steine Y_Reihe{1, 2, 3, 4, 5, 4, 3, 2, 1};
constexpr Steine T_Reihe{1, 1, 1, 1, 1, 1, 1, 1, 1};

// Works on a copy, so the shared setups stay as they are. Columns count from 1: the pair {5, 7}
// puts 7 into s[4]. If a column is named twice, the later pair wins.
Steine mit(Steine s, std::initializer_list<std::pair<int, int>> spalte_zeile) {
    for (auto [c, r] : spalte_zeile) s[c - 1] = r;
    return s;
}

// The fixture converts between three scales: fields counted from 1, the board picture's own scale,
// and the window's scale of 495 by 400. Tests name fields or scale points, so they hold for
// whatever pixel size the widgets have.
struct RiloWindow : BoardWindowTest<frm_Rilo> {
    QString punkte() const { return control<QLabel>("lbl_Punkte")->text(); }
    // Nine fields of 500 make 4500. The borderless board has a margin one field wide on both
    // sides, which makes eleven fields, or 5500.
    double mass() const { return f->regeln.randlos ? 5500.0 : 4500.0; }
    // A point of the picture given in its scale, in the picture's pixels.
    QPoint bildpunkt(double x, double y) const {
        const double s = f->Bild().width() / mass();
        return QPoint(static_cast<int>(x * s), static_cast<int>(y * s));
    }
    // Gives the middle of a field, well away from the grid lines. Column 5 lies at 500 * 5 - 250 =
    // 2250 on the ordinary board, and at 2750 on the borderless one, where the margin comes first.
    QPoint feldpunkt(int spalte, int zeile) const {
        const double o = f->regeln.randlos ? 500 : 0;
        return bildpunkt(500 * spalte - 250 + o, 500 * zeile - 250 + o);
    }
    void klicken(QPoint p) const { QTest::mouseClick(&f->Bild(), Qt::LeftButton, {}, p); }
    void feld_klicken(int spalte, int zeile) const { klicken(feldpunkt(spalte, zeile)); }
    void wuerfeln(int q1, int q2, int q3) {
        // The numbers must be in the script before the click, because the throw draws them while
        // the click is being handled. The call returns only after the throw has finished,
        // including a flash and the ending of a game if it leads to one.
        random.pushGemischt(q1, q2, q3);
        QTest::mouseClick(control<QPushButton>("cmd_Wuerfeln"), Qt::LeftButton);
    }
    // A position laid out and drawn, with the given side to move.
    void legen(const Lage& l, bool spieler) {
        ::legen(f->regeln, l);
        // Overrides whose turn it is after the position is laid out, so a test can start with the
        // player's move without a throw before it. The paint is then run at once, so that pixels
        // read next show this position.
        f->regeln.Spieler = spieler;
        f->Bild().requestPaint();
        QCoreApplication::processEvents();
    }
    // The rules count stein_zeile from 1, while the expected arrays start at 0; the loop shifts by
    // one so that the two can be compared directly.
    Steine steine() const {
        Steine s{};
        for (int i = 1; i <= 9; ++i) s[i - 1] = f->regeln.stein_zeile[i];
        return s;
    }
    // A file that cannot be opened gives a text that no statistics file holds, so a missing file
    // is told apart from an empty one when a comparison fails.
    QByteArray datei() const {
        QFile d(statistikpfad(rilo::statistik, dir.path()));
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("<missing>");
    }
    // Points are in widget pixels, the image in device pixels. At a ratio of 2 the point (100, 40)
    // is read at (200, 80); without the factor the wrong field would be sampled.
    QColor bildpixel(QPoint p) const {
        return f->Bild().image().pixelColor(p * f->Bild().image().devicePixelRatio());
    }
    QColor feldfarbe(int spalte, int zeile) const { return bildpixel(feldpunkt(spalte, zeile)); }
    QColor fensterpixel(double x, double y) const {
        const QImage& b = f->flaeche().image();
        return b.pixelColor(static_cast<int>(x * b.width() / 495.0),
                            static_cast<int>(y * b.height() / 400.0));
    }
    // How many pixels near a colour lie in a box of the window's scale; near, so that the
    // smoothed edges of lines and text count too.
    int fensterpixel_zaehlen(double x1, double y1, double x2, double y2, QColor farbe) const {
        const QImage& b = f->flaeche().image();
        const double sx = b.width() / 495.0, sy = b.height() / 400.0;
        int n = 0;
        // The lower bounds belong to the box and the upper ones do not, after scaling and cutting
        // to whole pixels. Boxes that share an edge therefore never count a pixel twice.
        for (int y = static_cast<int>(y1 * sy); y < static_cast<int>(y2 * sy); ++y)
            for (int x = static_cast<int>(x1 * sx); x < static_cast<int>(x2 * sx); ++x)
                n += nahe(b.pixelColor(x, y), farbe);
        return n;
    }
};

// ---- Throws on the board ----

TEST_F(RiloWindow, ADoubleMovesTheStoneTwoRowsOnTheBoard) {
    // Two fives take the stone of column 5 from row 5 to row 7, and the single 2 takes column 2
    // from row 2 to row 3. The field in between, row 6, must not keep a trace of the stone.
    wuerfeln(5, 5, 2);
    EXPECT_EQ(steine(), mit(Y_Reihe, {{5, 7}, {2, 3}}));
    EXPECT_EQ(feldfarbe(5, 7), Blau);
    EXPECT_EQ(feldfarbe(5, 5), Brett);
    EXPECT_EQ(feldfarbe(5, 6), Brett);
    EXPECT_EQ(feldfarbe(5, 9), Rot);
    EXPECT_EQ(message(), "Sie müssen ziehen");
    // The lower marks over columns 5 and 2, the upper one over 5 only.
    EXPECT_GT(fensterpixel_zaehlen(168 + 33 * 5 - 26, 24, 168 + 33 * 5 - 6, 31, Brett), 10);
    // On the ordinary board a column is 33 units wide from 168 on, so the box for column 5 runs
    // from 307 to 327. The upper mark sits 10 units above the lower one.
    EXPECT_GT(fensterpixel_zaehlen(168 + 33 * 5 - 26, 14, 168 + 33 * 5 - 6, 21, Brett), 10);
    EXPECT_GT(fensterpixel_zaehlen(168 + 33 * 2 - 26, 24, 168 + 33 * 2 - 6, 31, Brett), 10);
    EXPECT_EQ(fensterpixel_zaehlen(168 + 33 * 2 - 26, 14, 168 + 33 * 2 - 6, 21, Brett), 0);
}

// One case of the red piece being sent back: the position before, the throw, the column it must
// keep, and the row it stood in, whose field must be empty afterwards.
struct Zurueck {
    const char* name;
    Lage vorher;
    std::array<int, 3> wurf;
    int rilo_spalte;
    int alte_zeile;
};

class RiloZurueck : public RiloWindow, public ::testing::WithParamInterface<Zurueck> {};

// Starting from 5 points makes the loss visible as 4, both in the stored value and in the label.
// The dice have the turn, as the piece is sent back by a throw and not by a move.
TEST_P(RiloZurueck, TheRedPieceSentBackIsDrawnAtRowNineAndCostsAPoint) {
    const Zurueck& z = GetParam();
    f->stand.Punkte = 5;
    legen(z.vorher, false);
    wuerfeln(z.wurf[0], z.wurf[1], z.wurf[2]);
    EXPECT_EQ(f->regeln.rilo_spalte, z.rilo_spalte);
    EXPECT_EQ(f->regeln.rilo_zeile, 9);
    EXPECT_EQ(feldfarbe(z.rilo_spalte, 9), Rot);
    EXPECT_EQ(feldfarbe(z.rilo_spalte, z.alte_zeile), Brett);
    EXPECT_EQ(f->stand.Punkte, 4);
    EXPECT_EQ(punkte(), "4");
}

// In the first case the red piece is at column 4, row 6, and the 5 brings the stone of column 5
// from row 5 to row 6, right beside it. In the second it stands at column 3, row 4, and the 3
// moves the stone of its own column, already past it, from row 6 to row 7.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RiloZurueck,
    ::testing::Values(Zurueck{"ByANeighbour", {4, 6, mit(T_Reihe, {{5, 5}})}, {5, 3, 2}, 4, 6},
                      Zurueck{"ByAPassedStone", {3, 4, mit(T_Reihe, {{3, 6}})}, {1, 3, 2}, 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// What a flash shows on its field while it runs: a probe after the first step, after the
// second, before the last and after the last.
struct Blinkproben {
    std::vector<QColor> gesehen;
    // Must be called right before the click that starts the flash, since the times count from now.
    // The half steps keep a probe from falling on the same instant as a step. The callbacks hold
    // references to this object and the fixture, so both must outlive the flash and the object
    // must not be moved.
    void planen(RiloWindow& t, int spalte, int zeile) {
        const double t0 = t.clock.now();
        for (double schritte : {0.5, 1.5, 98.5, 99.5})
            t.clock.at(t0 + schritte * Blinkpause, [this, &t, spalte, zeile] {
                gesehen.push_back(t.feldfarbe(spalte, zeile));
            });
    }
};

// The 5 moves the stone of column 5 from row 5 to row 6, where the red piece stands.
TEST_F(RiloWindow, AStoneLandingOnTheRedPieceFlashesItRedAndLosesTheGame) {
    legen({5, 6, mit(T_Reihe, {{5, 5}})}, false);
    Blinkproben proben;
    proben.planen(*this, 5, 6);
    const double t0 = clock.now();
    double ende = 0;
    QString waehrend;
    QColor aufgedeckt;
    // The hook runs while the statistics window is open, the one moment when the lost position and
    // its message can still be read. After the throw returns, the board shows the next game.
    closer->whileOpen = [&](QWidget*) {
        waehrend = message();
        ende = clock.now();
        // The statistics window uncovers the board.
        f->Bild().requestPaint();
        QCoreApplication::processEvents();
        aufgedeckt = feldfarbe(5, 6);
    };
    // The clock stands still apart from the flash, which is why the time measured in the hook
    // equals the number of steps times the pause.
    wuerfeln(5, 3, 2);
    // The red piece covers the stone that hit it, for the whole flash and after it.
    EXPECT_EQ(proben.gesehen, (std::vector<QColor>{Rot, Rot, Rot, Rot}));
    EXPECT_EQ(aufgedeckt, Rot);
    // Every step waits a little on the clock, and the whole flash stays under a second.
    EXPECT_NEAR(ende - t0, Blinkschritte * Blinkpause, 1e-9);
    EXPECT_LT(ende - t0, 0.75);
    EXPECT_EQ(waehrend, "Sie haben verloren !");
    EXPECT_EQ(f->stand.verlorene_partien, 1);
    // The next game has begun.
    EXPECT_EQ(steine(), Y_Reihe);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
}

// The 3 moves the stone of column 3 from row 8 to row 9, which loses the game. Unlike a hit on the
// red piece, the field must end in the stone's own blue.
TEST_F(RiloWindow, AStoneReachingRowNineFlashesRedAndEndsBlue) {
    legen({3, 4, mit(T_Reihe, {{3, 8}})}, false);
    Blinkproben proben;
    proben.planen(*this, 3, 9);
    wuerfeln(1, 3, 2);
    EXPECT_EQ(proben.gesehen, (std::vector<QColor>{Rot, Rot, Rot, Blau}));
}

TEST_F(RiloWindow, AWinFlashesTheRedPieceBlueAndEndsRed) {
    // The stones of columns 4, 5 and 6 are moved up to row 5, so the goal field (5, 1) is free and
    // no stone stands beside it. The red piece is one step away in row 2.
    legen({5, 2, mit(T_Reihe, {{5, 5}, {4, 5}, {6, 5}})}, true);
    Blinkproben proben;
    proben.planen(*this, 5, 1);
    QString waehrend;
    closer->whileOpen = [&](QWidget*) { waehrend = message(); };
    feld_klicken(5, 1);
    EXPECT_EQ(proben.gesehen, (std::vector<QColor>{Blau, Blau, Blau, Rot}));
    EXPECT_EQ(waehrend, "Sie haben gewonnen");
    EXPECT_EQ(f->stand.gewonnene_partien, 1);
}

// ---- The player's clicks ----

TEST_F(RiloWindow, MovingBetweenTwoStonesSendsBothBackAndDrawsThemInRowOne) {
    // The red piece steps from row 5 to row 4, between the stones of columns 4 and 6. Both return
    // to row 1, which leaves the plain T setup, and each brings one point.
    legen({5, 5, mit(T_Reihe, {{4, 4}, {6, 4}})}, true);
    feld_klicken(5, 4);
    EXPECT_EQ(f->regeln.rilo_zeile, 4);
    EXPECT_EQ(steine(), T_Reihe);
    EXPECT_EQ(feldfarbe(4, 4), Brett);
    EXPECT_EQ(feldfarbe(6, 4), Brett);
    EXPECT_EQ(feldfarbe(4, 1), Blau);
    EXPECT_EQ(feldfarbe(5, 4), Rot);
    EXPECT_EQ(feldfarbe(5, 5), Brett);
    EXPECT_EQ(f->stand.Punkte, 2);
    EXPECT_EQ(punkte(), "2");
    EXPECT_FALSE(f->regeln.Spieler);
}

// Pieces moved one by one leave the board exactly as a paint of the whole board from the
// position draws it: no rim of an erased stone, no nibbled grid line or frame.
TEST_F(RiloWindow, MovedPiecesLeaveTheBoardAsAFullPaintDrawsIt) {
    // The ordinary board is checked first, then the option switches the same window to the
    // borderless one. In both rounds the stones of columns 1 and 9 end in row 3, that of column 4
    // in row 6, and the red piece at (4, 8).
    for (bool randlos : {false, true}) {
        if (randlos) action("mnu_Option(1)")->trigger();
        wuerfeln(9, 1, 4);   // stones along both edges move
        feld_klicken(4, 8);  // the red piece moves
        wuerfeln(9, 1, 4);   // and again
        // Taken before the full paint, so that the comparison has a separate picture of what the
        // single moves left behind.
        const QImage schrittweise = f->Bild().image().copy();
        f->Bild().requestPaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->Bild().image(), schrittweise) << (randlos ? "borderless" : "ordinary");
    }
}

TEST_F(RiloWindow, AClickOnAGridLineOrTwoFieldsAwayDoesNothing) {
    legen({5, 5, T_Reihe}, true);
    // Grid lines lie at multiples of 500, so 2000 is exactly the edge between the fourth and the
    // fifth field. The fields used are two away from the red piece at (5, 5), just beyond one
    // step.
    const std::vector<QPoint> daneben{
        bildpunkt(2000, 2250),  // the line between columns 4 and 5
        bildpunkt(2250, 2000),  // the line between rows 4 and 5
        bildpunkt(2000, 2000),  // a crossing
        feldpunkt(3, 5),        // two columns away
        feldpunkt(5, 7),        // two rows away
    };
    for (QPoint p : daneben) {
        klicken(p);
        EXPECT_EQ(f->regeln.rilo_spalte, 5);
        EXPECT_EQ(f->regeln.rilo_zeile, 5);
        // An ignored click must not cost the player the turn.
        EXPECT_TRUE(f->regeln.Spieler);
    }
    EXPECT_EQ(feldfarbe(5, 5), Rot);
}

TEST_F(RiloWindow, AClickOnTheRedPiecePassesAndDrawsTheSmallEmblem) {
    legen({5, 5, T_Reihe}, true);
    // The box is free of red before the pass, so the red counted after it can only come from the
    // emblem.
    EXPECT_EQ(fensterpixel_zaehlen(420, 360, 460, 400, Rot), 0);
    feld_klicken(5, 5);
    EXPECT_FALSE(f->regeln.Spieler);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(steine(), T_Reihe);
    EXPECT_GT(fensterpixel_zaehlen(420, 360, 460, 400, Rot), 20);
}

TEST_F(RiloWindow, TheFirstClickOfAGameDoesNothingUntilTheDiceHaveBeenThrown) {
    // The step from (5, 9) to (5, 8) would be within reach; it is refused only because the dice
    // have the turn at the start.
    feld_klicken(5, 8);
    EXPECT_EQ(f->regeln.rilo_zeile, 9);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
}

// ---- The options ----

TEST_F(RiloWindow, BorderlessBoardHasMarginsTheRowLinesCrossAndPiecesShiftOneField) {
    action("mnu_Option(1)")->trigger();
    EXPECT_TRUE(f->regeln.randlos);
    EXPECT_TRUE(action("mnu_Option(1)")->isChecked());
    EXPECT_EQ(feldfarbe(5, 9), Rot);
    // The row line between rows 4 and 5 in the left and the right margin, and no column
    // line in the margin above the board.
    EXPECT_EQ(bildpixel(bildpunkt(250, 2500)), Schwarz);
    // The margin shifts the lines by 500: the one between rows 4 and 5 lies at 500 + 4 * 500 =
    // 2500. The line between columns 1 and 2 would lie at 1000, where the next check finds plain
    // board colour above the field.
    EXPECT_EQ(bildpixel(bildpunkt(5250, 2500)), Schwarz);
    EXPECT_EQ(bildpixel(bildpunkt(1000, 250)), Brett);

    action("mnu_Option(1)")->trigger();
    EXPECT_FALSE(f->regeln.randlos);
    EXPECT_FALSE(action("mnu_Option(1)")->isChecked());
}

TEST_F(RiloWindow, TheBorderlessRedPieceWrapsOverBothEdges) {
    action("mnu_Option(1)")->trigger();
    // The stone of column 8 waits in row 5 so that it stands beside the red piece once that has
    // wrapped from column 1 to column 9.
    legen({1, 5, mit(T_Reihe, {{8, 5}}), true}, true);
    klicken(bildpunkt(250, 500 * 5 - 250 + 500));  // the left margin beside row 5
    EXPECT_EQ(f->regeln.rilo_spalte, 9);
    EXPECT_EQ(f->regeln.rilo_zeile, 5);
    EXPECT_EQ(feldfarbe(9, 5), Rot);
    EXPECT_EQ(feldfarbe(1, 5), Brett);
    EXPECT_EQ(f->regeln.stein_zeile[8], 1);  // sent back from beside column 9

    // The first move has given the turn to the dice. Handing it back here allows a second move
    // without a throw that would shift the stones.
    f->regeln.Spieler = true;
    klicken(bildpunkt(5250, 500 * 5 - 250 + 500 - 500));  // the right margin, one row up
    EXPECT_EQ(f->regeln.rilo_spalte, 1);
    EXPECT_EQ(f->regeln.rilo_zeile, 4);
    EXPECT_EQ(feldfarbe(1, 4), Rot);

    // The margin below the board is no field.
    legen({5, 9, T_Reihe, true}, true);
    // The point lies below column 5, in the margin that starts at 5000. Only the left and right
    // margins lead to the other side, so the piece stays in row 9 and the turn stays with the
    // player.
    klicken(bildpunkt(2750, 5250));
    EXPECT_EQ(f->regeln.rilo_zeile, 9);
    EXPECT_TRUE(f->regeln.Spieler);
}

TEST_F(RiloWindow, BorderlessColumnMarksStandOverTheShiftedColumns) {
    action("mnu_Option(1)")->trigger();
    wuerfeln(9, 1, 4);
    for (int c : {1, 4, 9})
        EXPECT_GT(fensterpixel_zaehlen(168 + 27 * c + 9, 24, 168 + 27 * c + 25, 31, Brett), 10)
            << c;
    // A borderless column is 27 units wide, since eleven of them fill the same 297 units as nine
    // of 33. Column 5 was not thrown, so its box from 312 to 328 must be empty.
    EXPECT_EQ(fensterpixel_zaehlen(168 + 27 * 5 + 9, 24, 168 + 27 * 5 + 25, 31, Brett), 0);
}

TEST_F(RiloWindow, TheSetupOptionStartsANewGameInTheOtherSetupAndRenamesItself) {
    // The caption names the setup the command would switch to, not the one on the board: the game
    // starts in the Y setup and offers the T setup.
    EXPECT_EQ(action("mnu_Option(2)")->text(), "&T-Aufstellung");
    wuerfeln(1, 3, 2);
    action("mnu_Option(2)")->trigger();
    EXPECT_EQ(steine(), T_Reihe);
    EXPECT_EQ(action("mnu_Option(2)")->text(), "&Y-Aufstellung");
    EXPECT_EQ(feldfarbe(5, 1), Blau);
    EXPECT_EQ(feldfarbe(5, 5), Brett);
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    // The throw before had disabled the money menu; the new game must enable it again.
    EXPECT_TRUE(action("mnu_Geld")->isEnabled());
    action("mnu_Option(2)")->trigger();
    EXPECT_EQ(steine(), Y_Reihe);
    EXPECT_EQ(action("mnu_Option(2)")->text(), "&T-Aufstellung");
}

// ---- Endings, points, money and file ----

TEST_F(RiloWindow, WonAndLostGamesWithTheirPointsMoneyAndFile) {
    f->stand.Einsatz = 100;
    // Won: the percentage 100 of one game, plus a point for each stone beside the goal.
    legen({5, 2, mit(T_Reihe, {{5, 5}})}, true);
    feld_klicken(5, 1);
    EXPECT_EQ(closer->opened, (std::vector<std::string>{"frm_Statistik"}));
    ASSERT_NE(f->geldfenster(), nullptr);
    EXPECT_TRUE(f->geldfenster()->isVisible());
    EXPECT_EQ(f->geldfenster()->findChild<QLineEdit*>("txt_Kredit")->text(), "5100");
    EXPECT_EQ(f->stand.Kredit, 5100);
    // The lines are games won, games lost, games played, stake, credit and points. Only the 2
    // points for the stones of columns 4 and 6 are stored; the 102 in the label adds the
    // percentage.
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n1\r\n100\r\n5100\r\n2\r\n"));
    EXPECT_EQ(punkte(), "102");

    // Lost: 50 % of two games, the two points still there.
    legen({3, 4, mit(T_Reihe, {{3, 8}})}, false);
    wuerfeln(1, 3, 2);
    // The stake of 100 won before is lost again: 5100 - 100 = 5000. One win in two games gives 50,
    // and with the 2 stored points the label shows 52.
    EXPECT_EQ(f->stand.Kredit, 5000);
    EXPECT_EQ(f->geldfenster()->findChild<QLineEdit*>("txt_Kredit")->text(), "5000");
    EXPECT_EQ(datei(), QByteArray("1\r\n1\r\n2\r\n100\r\n5000\r\n2\r\n"));
    EXPECT_EQ(punkte(), "52");
    // The points of the next game's first throw keep the percentage cut, not rounded.
    wuerfeln(1, 3, 2);
    EXPECT_EQ(punkte(), "52");
}

// With no game counted the statistics window shows "000" for the points and hands the main
// window nothing: the points label keeps what it shows, also right after clearing, until the
// next throw.
TEST_F(RiloWindow, WithNoGameCountedTheStatisticsWindowLeavesThePointsLabelAlone) {
    f->stand.Punkte = 7;
    action("mnu_Option(3)")->trigger();
    EXPECT_EQ(closer->opened, (std::vector<std::string>{"frm_Statistik"}));
    EXPECT_EQ(punkte(), "");

    f->stand.gewonnene_partien = 7;
    f->stand.verlorene_partien = 13;
    f->stand.Punkte = -5;
    QString vorher, nachher;
    // The label is read on both sides of the click that clears the statistics, inside the open
    // window, because the clearing must not reach the label before the next throw.
    closer->whileOpen = [&](QWidget* w) {
        vorher = punkte();
        QTest::mouseClick(w->findChild<QPushButton*>("cmd_loeschen"), Qt::LeftButton);
        nachher = punkte();
    };
    action("mnu_Option(3)")->trigger();
    EXPECT_EQ(vorher, "30");  // 35 % of 20 games, less 5
    EXPECT_EQ(nachher, "30");
    EXPECT_EQ(f->stand.Punkte, 0);
    EXPECT_EQ(f->statistikfenster()->findChild<QLabel*>("lbl_Anzahl(4)")->text(), "000");
    wuerfeln(1, 3, 2);
    EXPECT_EQ(punkte(), "");
}

TEST_F(RiloWindow, AGameWithoutStakeLeavesTheMoneyWindowClosed) {
    legen({3, 4, mit(T_Reihe, {{3, 8}})}, false);
    wuerfeln(1, 3, 2);
    EXPECT_EQ(f->stand.Kredit, 5000);
    // Without a stake the money window may never have been created, so the pointer is tested
    // before its visibility.
    EXPECT_TRUE(f->geldfenster() == nullptr || !f->geldfenster()->isVisible());
    EXPECT_EQ(datei(), QByteArray("0\r\n1\r\n1\r\n0\r\n5000\r\n0\r\n"));
}

// ---- Input while busy ----

// A click that waits while a game ends must not start the next game's throw or move: the
// loss would be counted twice, or the new game would start with its money menu disabled.
TEST_F(RiloWindow, InputDuringAFlashOrAnEndingStartsNothing) {
    f->stand.Einsatz = 100;
    legen({3, 4, mit(T_Reihe, {{3, 8}})}, false);
    auto* knopf = control<QPushButton>("cmd_Wuerfeln");
    // Ten pauses into the flash, the button, the board and three menu commands are tried while the
    // game is busy. The step to (3, 3) would otherwise be within reach of the red piece at (3, 4).
    clock.at(clock.now() + 10 * Blinkpause, [&] {
        QTest::mouseClick(knopf, Qt::LeftButton);
        feld_klicken(3, 3);
        action("mnu_neu")->trigger();
        action("mnu_Option(2)")->trigger();
        action("mnu_Sprache")->trigger();
    });
    // The second round comes while the statistics window is open. The step to (5, 8) is the one
    // that would be possible from the start of the next game.
    closer->whileOpen = [&](QWidget*) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        feld_klicken(5, 8);
    };
    wuerfeln(1, 3, 2);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(f->stand.verlorene_partien, 1);
    // The stake is taken once: 5000 - 100. A loss counted twice would leave 4800.
    EXPECT_EQ(f->stand.Kredit, 4900);
    EXPECT_TRUE(kit::languageIsGerman());
    EXPECT_TRUE(f->regeln.y_aufstellung);
    EXPECT_EQ(steine(), Y_Reihe);
    EXPECT_FALSE(f->regeln.Spieler);
    EXPECT_TRUE(action("mnu_Geld")->isEnabled());
}

TEST_F(RiloWindow, AMoveQueuedWhileTheThrowLetsEventsRunIsIgnored) {
    legen({5, 9, T_Reihe}, false);
    auto* bild = &f->Bild();
    const QPointF p = feldpunkt(5, 8);
    // The click is queued before the throw, so it is delivered when the throw lets events run. Qt
    // takes over posted events and deletes them, which is why they are created with new and not
    // freed here.
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            bild, new QMouseEvent(typ, p, bild->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier));
    wuerfeln(1, 3, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->regeln.rilo_zeile, 9);
    EXPECT_TRUE(f->regeln.Spieler);
    EXPECT_FALSE(action("mnu_Geld")->isEnabled());
}

TEST_F(RiloWindow, TheStakeIsFixedByTheFirstThrow) {
    f->stand.Einsatz = 5010;
    wuerfeln(1, 3, 2);  // refused: the money window opens beside with the message
    // The refused throw left its three numbers in the script. The object is emptied in place, as
    // the window goes on drawing from it, and the next throw gets its own numbers.
    random = ScriptedRandom();
    frm_Geld* geld = f->geldfenster();
    ASSERT_NE(geld, nullptr);
    EXPECT_TRUE(geld->isVisible());
    EXPECT_EQ(geld->findChild<QLabel*>("lbl_Meldg")->text(), "Einsatz zu hoch!!!");
    auto* einsatz = geld->findChild<QPushButton*>("cmd_Einsatz");
    // A right press lowers the stake by 10, from 5010 to 5000, which the credit just covers.
    QTest::mousePress(einsatz, Qt::RightButton);
    QTest::mouseRelease(einsatz, Qt::RightButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);

    wuerfeln(1, 3, 2);
    EXPECT_TRUE(f->regeln.Spieler);
    // Once the first throw has been accepted, neither raising nor clearing may change the stake
    // any more.
    QTest::mouseClick(einsatz, Qt::LeftButton);
    QTest::mouseClick(geld->findChild<QPushButton*>("cmd_Loeschen"), Qt::LeftButton);
    EXPECT_EQ(f->stand.Einsatz, 5000);
}

TEST_F(RiloWindow, ClosingDuringAFlashEndsTheProgramOnceTheGameIsCounted) {
    legen({3, 4, mit(T_Reihe, {{3, 8}})}, false);
    // The request to close comes while the throw is still running. The end must wait until the
    // loss is written, so the counter is still 0 here and 1 after the throw returns.
    clock.at(clock.now() + 10 * Blinkpause, [&] {
        f->close();
        EXPECT_EQ(ended, 0);
    });
    wuerfeln(1, 3, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(datei(), QByteArray("0\r\n1\r\n1\r\n0\r\n5000\r\n0\r\n"));
}

// ---- Language, dark background, uncovering ----

TEST_F(RiloWindow, LanguageRoundTripSetsEveryCaptionAndStartsANewGame) {
    // The four side windows are opened first, so that they exist when the language changes and
    // their titles can be checked. The throw then puts a game in progress that the change has to
    // drop.
    action("mnu_Option(3)")->trigger();
    action("mnu_Geld")->trigger();
    action("mnu_Regeln")->trigger();
    action("mnu_BrenkWuerfel")->trigger();
    wuerfeln(1, 3, 2);
    ASSERT_TRUE(f->regeln.Spieler);
    const std::vector<MenuCaption> captions{
        {"mnu_Spiel", {"&Spiel", "&game"}},
        {"mnu_neu", {"&neu", "&new"}},
        {"mnu_exit", {"&Beenden", "&exit"}},
        {"mnu_Optionen", {"&Optionen", "&options"}},
        {"mnu_Option(1)", {"&Randlos", "&borderless"}},
        {"mnu_Option(2)", {"&T-Aufstellung", "&T-Setting up"}},
        {"mnu_Option(3)", {"&Statistik", "&statistics"}},
        {"mnu_Regeln", {"&Regeln", "&rules"}},
        {"mnu_BrenkWuerfel", {"&Brenk'sche Würfel", "&Brenk'ian Dice"}},
        {"mnu_Geld", {"&Geld", "&Money"}},
        {"mnu_Sprache", {"&englisch", "&german"}}};
    const Both knopf{"Würfeln", "Throw Dice"};
    const Both aufforderung{"Würfeln Sie endlich", "Play dice"};
    const Both statistiktitel{"Statistik", "statistics"};
    const Both regeltitel{"Regeln", "rules"};
    const Both wuerfeltitel{"Brenk'sche Würfel", "Brenk'ian Dice"};
    const Both einsatzlabel{"Einsatz", "bet"};
    // The program starts in German, so the first change leads to English and the second one back.
    for (bool deutsch : {false, true}) {
        action("mnu_Sprache")->trigger();
        EXPECT_EQ(kit::languageIsGerman(), deutsch);
        for (const auto& [name, erwartet] : captions)
            EXPECT_EQ(action(name)->text(), erwartet.in(deutsch)) << name;
        EXPECT_EQ(control<QPushButton>("cmd_Wuerfeln")->text(), knopf.in(deutsch));
        EXPECT_EQ(message(), aufforderung.in(deutsch));
        EXPECT_EQ(f->windowTitle(), "Rilo");
        EXPECT_EQ(f->statistikfenster()->windowTitle(), statistiktitel.in(deutsch));
        EXPECT_EQ(f->regelfenster()->windowTitle(), regeltitel.in(deutsch));
        EXPECT_EQ(f->wuerfelfenster()->windowTitle(), wuerfeltitel.in(deutsch));
        EXPECT_EQ(f->geldfenster()->findChild<QLabel*>("lbl_Einsatz")->text(),
                  einsatzlabel.in(deutsch));
        EXPECT_EQ(f->geldfenster()->windowTitle(), "Rilo - Win");
        // The game is dropped: the red piece is back and the dice have the turn.
        EXPECT_EQ(f->regeln.rilo_zeile, 9);
        EXPECT_FALSE(f->regeln.Spieler);
        EXPECT_EQ(steine(), Y_Reihe);
    }
    // The T setup's caption follows the language too.
    action("mnu_Option(2)")->trigger();
    action("mnu_Sprache")->trigger();
    EXPECT_EQ(action("mnu_Option(2)")->text(), "&Y-Setting up");
    // A game dropped by a change of language or setup counts neither as won nor as lost.
    EXPECT_EQ(f->stand.gewonnene_partien + f->stand.verlorene_partien, 0);
}

TEST_F(RiloWindow, TheRulesTextFollowsTheLanguage) {
    action("mnu_Regeln")->trigger();
    auto text = [&] { return f->regelfenster()->txt_Regeln()->toPlainText(); };
    EXPECT_TRUE(text().startsWith("Spielregeln für das Spiel Rilo")) << text().toStdString();
    action("mnu_Sprache")->trigger();
    action("mnu_Regeln")->trigger();
    EXPECT_TRUE(text().startsWith("Rules of the game RILO"));
}

TEST_F(RiloWindow, DarkBackgroundByPixels) {
    // A click near the lower right corner of the window's own surface, away from the board,
    // switches to the dark background.
    QTest::mouseClick(&f->flaeche(), Qt::LeftButton, {},
                      QPoint(f->flaeche().width() - 40, f->flaeche().height() - 10));
    EXPECT_EQ(fensterpixel(300, 395), QColor(0, 0, 128));
    EXPECT_EQ(control<QLabel>("lbl_Meldungen")->palette().color(QPalette::Window),
              QColor(0, 0, 128));
    EXPECT_EQ(control<QLabel>("lbl_Meldungen")->palette().color(QPalette::WindowText), Rot);
    // "Brenk'sche Würfel" down the left, "Rilo" down the right edge, in the print colour.
    EXPECT_GT(fensterpixel_zaehlen(0, 0, 60, 150, QColor(128, 0, 128)), 100);
    EXPECT_GT(fensterpixel_zaehlen(470, 0, 495, 400, QColor(128, 0, 128)), 200);
    // Right-aligned: the names end close to the right edge all the way down.
    EXPECT_GT(fensterpixel_zaehlen(470, 350, 495, 400, QColor(128, 0, 128)), 10);
    // The small emblem.
    EXPECT_GT(fensterpixel_zaehlen(420, 360, 460, 400, Rot), 20);
    // The board is unchanged and the next throw draws the dice in green.
    EXPECT_EQ(feldfarbe(5, 9), Rot);
    wuerfeln(1, 3, 2);
    EXPECT_GT(fensterpixel_zaehlen(250, 330, 370, 370, Gruen), 10);
    EXPECT_EQ(fensterpixel_zaehlen(250, 330, 370, 370, QColor(128, 0, 128)), 0);
}

TEST_F(RiloWindow, AnUncoveringKeepsBoardStonesLabelsAndDrawings) {
    f->stand.Punkte = 3;
    wuerfeln(5, 5, 2);
    feld_klicken(5, 9);  // the pass: its emblem stays on the window
    // Both pictures are copied before the repaint, which must rebuild them pixel by pixel,
    // including the dice, the marks and the emblem of the pass.
    const QImage fenster_vorher = f->flaeche().image().copy();
    const QImage bild_vorher = f->Bild().image().copy();
    const QString meldung_vorher = message(), punkte_vorher = punkte();
    f->Bild().requestPaint();
    f->flaeche().requestPaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Bild().image(), bild_vorher);
    EXPECT_EQ(f->flaeche().image(), fenster_vorher);
    EXPECT_EQ(message(), meldung_vorher);
    EXPECT_EQ(punkte(), punkte_vorher);
    EXPECT_FALSE(f->regeln.Spieler);
}

TEST_F(RiloWindow, UncoveringDuringThePlayersTurnLeavesTheTurnWithThePlayer) {
    wuerfeln(1, 3, 2);
    f->Bild().requestPaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->regeln.Spieler);
    EXPECT_EQ(message(), "Sie müssen ziehen");
}

TEST_F(RiloWindow, AtStartTheWindowPromptsAndIsPlaced) {
    EXPECT_EQ(message(), "Würfeln Sie endlich");
    EXPECT_EQ(punkte(), "");
    EXPECT_EQ(f->windowTitle(), "Rilo");
    EXPECT_FALSE(action("mnu_Option(1)")->isChecked());
    // The file is already there before the first throw, with a credit of 5000 and zeros for the
    // rest.
    EXPECT_EQ(datei(), QByteArray("0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"));
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(f->leftUnits(), units(s.width()) / 4.4, 15);
    EXPECT_NEAR(f->topUnits(), units(s.height()) / 5, 15);
    EXPECT_EQ(feldfarbe(5, 9), Rot);
    EXPECT_EQ(feldfarbe(5, 5), Blau);
    EXPECT_EQ(feldfarbe(5, 4), Brett);
    // This is the line between columns 1 and 2, met halfway down row 3.
    EXPECT_EQ(bildpixel(bildpunkt(500, 1250)), Schwarz);
    for (const char* name : {"cmd_Wuerfeln", "lbl_Punkte", "lbl_Meldungen", "Bild"})
        EXPECT_TRUE(f->client()->rect().contains(control(name)->geometry())) << name;
}

// ---- The rules text ----

// The rules text as the rules window builds it, in the language shown.
std::string regeltext() {
    return rilo_regeltext(translated(Regeltext_deutsch).toStdString());
}

// Splits at the pair of carriage return and line feed and keeps empty lines: "A\r\n\r\nB\r\n"
// gives "A", "" and "B". A last line without its ending is not returned but reported as a failure.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find("\r\n", von)) != std::string::npos; von = bis + 2)
        z.push_back(text.substr(von, bis - von));
    EXPECT_EQ(von, text.size()) << "text after the last line end";
    return z;
}

TEST(RiloRegeltext, BothLanguagesHaveTheSameStructureWithTheirOwnHeadings) {
    struct Sprache {
        bool deutsch;
        const char* titel;
        std::vector<std::string> ueberschriften;
        const char* verzicht;
        const char* punkte;
    };
    const Sprache sprachen[] = {
        {true,
         "Spielregeln für das Spiel Rilo",
         {"Bemerkung:", "Tip:", "Achtung:", "Kommentar:", "PS:"},
         "Sie können auf einen Zug verzichten, indem Sie direkt auf den Rilo tippen!",
         "Klicken Sie auch mal woanders hin."},
        {false,
         "Rules of the game RILO",
         {"Notes:", "Hints:", "Attention:", "Comments:", "PS:"},
         "You can disclaim a move with the RILO by clicking on the RILO.",
         "The points are counted by percent + number of reseted chips."},
    };
    for (const Sprache& s : sprachen) {
        showGerman(s.deutsch);
        const auto z = zeilen(regeltext());
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.front(), s.titel);
        const auto gleich = std::find(z.begin(), z.end(), std::string(69, '='));
        ASSERT_NE(gleich, z.end()) << s.titel;
        // The rules, ending with the pass, stand above the line; the headings in order below.
        EXPECT_EQ(*(gleich - 1), s.verzicht);
        // Each search starts at the heading found before it, so a heading that stands too early in
        // the text is not found and the order is checked along with the presence.
        auto ab = gleich;
        for (const std::string& u : s.ueberschriften) {
            const auto it = std::find(ab, z.end(), u);
            ASSERT_NE(it, z.end()) << u;
            EXPECT_EQ(*(it - 1), "") << "no empty line before " << u;
            ab = it;
        }
        EXPECT_NE(std::find(z.begin(), z.end(), s.punkte), z.end()) << s.punkte;
        // The text was split only at full line ends, so a lone line feed would still be inside one
        // of the lines.
        for (const std::string& zeile : z) EXPECT_EQ(zeile.find('\n'), std::string::npos);
    }
    showGerman(true);
    const std::string de = regeltext();
    showGerman(false);
    const std::string en = regeltext();
    EXPECT_NE(de.find("Fallen zwei gleiche Zahlen(Pasch), so zieht der Stein in der Reihe zwei "
                      "Felder."),
              std::string::npos);
    // The German and the English text name different percentages; each is checked as it stands in
    // its own language.
    EXPECT_NE(de.find("36%"), std::string::npos);
    EXPECT_NE(en.find("37%"), std::string::npos);
    EXPECT_NE(en.find("Try to click somewhere else on the screen."), std::string::npos);
    EXPECT_NE(en.find("Have a good time!"), std::string::npos);
}

}  // namespace

/*
 * Plays the Varnelle table through its real window: the tests click fields and buttons, then
 * compare labels, colours, canvas pixels and the rules' state. The fixture feeds the dice from a
 * scripted source and the animation from a fake clock, so values have to be queued before the
 * click that throws them. A click on the throw button returns once the throw has been played out,
 * which lets checks follow at once. Input in the middle of a throw is placed by a callback on the
 * clock.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accessible_names.h"
#include "canvas.h"
#include "clock.h"
#include "frm_Varnelle.h"
#include "run_until_end.h"
#include "scripted_random.h"
#include "units.h"

using namespace kit;
using namespace varnelle;

using varnelle::frm_Varnelle;

namespace {

// A Varnelle table on screen; its animation waits on a fake clock, so a throw takes no time
// and input can be placed at an exact moment of it.
struct VarnelleWindow : ::testing::Test {
    // The window is built on the random source and the clock, so both are declared before it and
    // outlive it.
    ScriptedRandom zufall;
    FakeClock uhr;
    std::unique_ptr<frm_Varnelle> w;

    void SetUp() override {
        w = std::make_unique<frm_Varnelle>(zufall, uhr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        letPaintsRun();
    }
    void TearDown() override { w.reset(); }

    // Several passes, because handling one event may post another, as a paint request can.
    void letPaintsRun() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    template <class T>
    T* control(const QString& name) const {
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value; an unknown name is reported and null comes back.
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The index runs from 0 to 80, column by column.
    QPushButton* feld(int i) const {
        return control<QPushButton>(QStringLiteral("cmd_Feld(%1)").arg(i));
    }
    QPushButton* wuerfelKnopf() const { return control<QPushButton>("cmd_Wuerfeln"); }
    // Tries line edit, label and button in that order, so a test can read a control's text without
    // knowing its class. An unknown name counts as a failure and reads as empty.
    QString text(const QString& name) const {
        if (auto* t = w->findChild<QLineEdit*>(name)) return t->text();
        if (auto* l = w->findChild<QLabel*>(name)) return l->text();
        if (auto* b = w->findChild<QPushButton*>(name)) return b->text();
        ADD_FAILURE() << "no control " << name.toStdString();
        return {};
    }
    // Rows run from 1 at the top to 12 at the bottom, dice from 1 to 3.
    QLineEdit* wurfBox(int row, int die) const {
        return control<QLineEdit>(QStringLiteral("txt_Wurf_%1(%2)").arg(row).arg(die));
    }
    void leftClick(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }
    void rightClick(QWidget* c) { QTest::mouseClick(c, Qt::RightButton); }
    // Adds one chip of 10 to each field and does not set it to 10: a second call makes it 20, and
    // nine calls reach the limit of 90.
    void allFieldsAt10() {
        for (int i = 0; i < 81; ++i) leftClick(feld(i));
    }
    // The values have to be queued first, because the click draws them while it is being handled.
    void throwDice(int q1, int q2, int q3) {
        zufall.pushGeordnet(q1, q2, q3);
        leftClick(wuerfelKnopf());
    }
    QAction* menuEntry(const QString& name) const { return control<QAction>(name); }
    // Takes form units. They become logical pixels and are then scaled by the device pixel ratio,
    // because the image is stored in device pixels.
    QColor pixel(double x, double y) const {
        const QImage& img = w->canvas().image();
        return img.pixelColor(QPointF(px(x), px(y)).toPoint() * img.devicePixelRatio());
    }
    // A line one pixel wide may fall on either neighbour of the rounded place.
    bool lineAt(double x, double y, Rgb c) const {
        // The tolerance is sideways only, which suits the upright bars; for a level line the tests
        // try several heights themselves.
        const QImage& img = w->canvas().image();
        const QPoint p = QPointF(px(x), px(y)).toPoint() * img.devicePixelRatio();
        for (int dx = -1; dx <= 1; ++dx)
            if (img.pixelColor(p + QPoint(dx, 0)) == qcolor(c)) return true;
        return false;
    }
    static QColor colour(Rgb c) { return qcolor(c); }
};

constexpr Rgb Rot = rgb(255, 0, 0);

// The grid as the player sees it, row 9 at the top: R red, B blue, a digit the distance of a
// field's two numbers.
constexpr const char* Raster[9] = {
    "B765B321R", "76BB321R1", "6B432BR12", "5B321RB23", "B321R123B",
    "32BR123B5", "21RB234B6", "1R123BB67", "R123B567B",
};

Rgb expectedColour(char k) {
    switch (k) {
        case 'R':
            return rgb(255, 0, 0);
        case 'B':
            return rgb(0, 0, 255);
        case '1':
            return rgb(0, 192, 0);
        case '2':
            return rgb(0, 255, 0);
        case '3':
            return rgb(128, 255, 128);
        case '4':
            return rgb(192, 255, 192);
        case '5':
            return rgb(255, 255, 192);
        case '6':
            return rgb(255, 255, 128);
        case '7':
            return rgb(255, 255, 0);
    }
    // None of the cases yields this colour, so a wrong character in the grid above makes the
    // comparison fail instead of passing unnoticed.
    return rgb(1, 2, 3);
}

TEST_F(VarnelleWindow, EveryFieldShowsTheColourOfItsPlaceOnTheGrid) {
    const QImage shot = w->grab().toImage();
    for (int screenRow = 0; screenRow < 9; ++screenRow)
        for (int col = 1; col <= 9; ++col) {
            const int r = 9 - screenRow;
            // The picture is written from the top down while the index counts from the bottom up:
            // screen row 0, column 1 gives r = 9 and index 8; screen row 8, column 1 gives index
            // 0.
            const int i = 9 * (col - 1) + (r - 1);
            const Rgb expected = expectedColour(Raster[screenRow][col - 1]);
            EXPECT_EQ(buttonColour(feld(i)), expected) << "column " << col << " row " << r;
            // The colour stored for a button says nothing about what is painted, so a pixel of its
            // face is read from the screenshot too, in device pixels.
            const QPoint face = feld(i)->mapTo(w.get(), QPoint(4, 4)) * shot.devicePixelRatio();
            EXPECT_EQ(shot.pixelColor(face), colour(expected)) << "column " << col << " row " << r;
        }
}

TEST_F(VarnelleWindow, FieldIndexRunsUpTheColumnsFromTheLowerLeftCorner) {
    struct Ecke {
        int index;
        double left, top;
    } ecken[] = {{0, 2160, 5280}, {8, 2160, 480}, {72, 6960, 5280}, {80, 6960, 480}};
    // Neighbouring fields lie 600 units apart, (6960 - 2160) / 8, and are 375 wide, which leaves a
    // gap of 225. Index 72 is 9 * 8, the foot of the ninth column.
    for (const Ecke& e : ecken)
        EXPECT_EQ(feld(e.index)->geometry(), unitRect(e.left, e.top, 375, 375)) << e.index;
    // Row labels count upwards, so label 0 has the larger y; column labels count to the right.
    EXPECT_EQ(text("lbl_Reihe(0)"), "1");
    EXPECT_GT(control<QLabel>("lbl_Reihe(0)")->y(), control<QLabel>("lbl_Reihe(8)")->y());
    EXPECT_EQ(text("lbl_Spalte(8)"), "9");
    EXPECT_GT(control<QLabel>("lbl_Spalte(8)")->x(), control<QLabel>("lbl_Spalte(0)")->x());
}

// Places and sizes are in form units and go through the same conversion as the window's own, so
// the comparison does not depend on the scale of the screen.
TEST_F(VarnelleWindow, ControlsStandAtTheirPlaces) {
    struct Platz {
        const char* name;
        double left, top, width, height;
    } plaetze[] = {
        {"lbl_oben", 7800, 360, 1335, 495},      {"txt_Spiel_Nr", 7800, 1050, 1335, 285},
        {"txt_Wurf_1(1)", 7800, 1440, 375, 285}, {"txt_Wurf_12(3)", 8760, 5400, 375, 285},
        {"cmd_Wuerfeln", 7800, 5880, 1335, 615}, {"cmd_Loesch", 7800, 6720, 1335, 375},
        {"lbl_w1", 240, 6120, 375, 375},         {"lbl_w3", 1200, 6120, 375, 375},
        {"lbl_scala", 240, 5640, 1335, 255},     {"txt_Einsatz", 2160, 6720, 1575, 330},
        {"txt_Gewinn", 3960, 6720, 1575, 345},   {"txt_Kredit", 5760, 6720, 1575, 345},
        {"lbl_Reihe(8)", 1680, 480, 255, 375},   {"lbl_Spalte(0)", 2160, 5760, 255, 375},
    };
    for (const Platz& p : plaetze) {
        auto* c = w->findChild<QWidget*>(p.name);
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), unitRect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(w->client()->size(), unitSize(9480, 7365));
    EXPECT_EQ(w->windowTitle(), "Varnelle");
    EXPECT_EQ(text("cmd_Wuerfeln"), QStringLiteral("Würfeln"));
    EXPECT_EQ(text("cmd_Loesch"), QStringLiteral("Löschen"));
    EXPECT_EQ(buttonColour(control<QPushButton>("cmd_Loesch")), rgb(0, 255, 0));
    // The black square behind the fields shows between them.
    EXPECT_EQ(pixel(2100, 420), QColor(0, 0, 0));
    // Field 72 ends at 6960 + 375 = 7335 and 5280 + 375 = 5655, so this point lies 45 units
    // outside it. The point before lies 60 units outside field 8, at the opposite corner.
    EXPECT_EQ(pixel(7380, 5700), QColor(0, 0, 0));
}

TEST_F(VarnelleWindow, MenuEntriesCarryTheirCaptions) {
    const std::pair<const char*, const char*> entries[] = {
        {"mnu_Spiel", "&Spiel"},
        {"mnu_neu", "&neu"},
        {"mnu_beenden", "&beenden"},
        {"mnu_Regeln", "&Regeln"},
        {"mnu_BrenkWuerfel", "&Brenk'sche Würfel"},
        {"mnu_Erwartungswerte", "&Erwartungswerte"},
        {"mnu_Werbung", "&Varnelle"},
    };
    // The ampersand marks the mnemonic and is part of the text an action returns, so it belongs in
    // the expected caption.
    for (const auto& [name, caption] : entries)
        EXPECT_EQ(menuEntry(name)->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(VarnelleWindow, TheTableStartsInTheMiddleOfTheScreen) {
    const QRect screen = w->screen()->availableGeometry();
    const QPoint offset = w->frameGeometry().center() - screen.center();
    // Being off by as much as the form's frame is accepted, since the frame counted in
    // frameGeometry depends on the platform.
    EXPECT_LE(std::abs(offset.x()), px(Form::frameWidth));
    EXPECT_LE(std::abs(offset.y()), px(Form::frameHeight));
}

TEST_F(VarnelleWindow, StartShowsAnEmptyTableAndThePrompt) {
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Kredit"), "50000");
    // Win and game number stay blank until a throw, unlike the stake, which starts as a visible 0.
    EXPECT_EQ(text("txt_Gewinn"), "");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");
    for (int i = 0; i < 81; ++i) EXPECT_EQ(feld(i)->text(), "") << i;
}

TEST_F(VarnelleWindow, NineChipsMakeNinetyAndTheTenthOnlyMovesTheFocus) {
    QPushButton* f = feld(40);
    for (int n = 1; n <= 10; ++n) {
        // The focus is moved away before each click; otherwise it would still be on the throw
        // button from the click before and the check below would prove nothing.
        control<QPushButton>("cmd_Loesch")->setFocus();
        leftClick(f);
        // The tenth click leaves the stake at min(10, 9) * 10 = 90.
        const int stake = std::min(n, 9) * 10;
        EXPECT_EQ(f->text(), QString::number(stake)) << n;
        EXPECT_EQ(text("txt_Einsatz"), QString::number(stake)) << n;
        EXPECT_EQ(w->focusWidget(), wuerfelKnopf()) << n;
    }
    EXPECT_EQ(buttonColour(f), rgb(255, 0, 0));  // 5-5 stays red with a stake
}

TEST_F(VarnelleWindow, RightClickTakesAChipBackAndAnEmptiedFieldHandsTheFocusOn) {
    QPushButton* f = feld(3);
    leftClick(f);
    leftClick(f);
    leftClick(feld(4));
    control<QPushButton>("cmd_Loesch")->setFocus();

    // Field 3 holds 20 and field 4 holds 10, so taking one chip back leaves 10 on the field and 20
    // in all.
    rightClick(f);
    EXPECT_EQ(f->text(), "10");
    EXPECT_EQ(text("txt_Einsatz"), "20");

    // Moved away again, so that the jump to the throw button can be put down to the field becoming
    // empty.
    control<QPushButton>("cmd_Loesch")->setFocus();
    rightClick(f);
    EXPECT_EQ(f->text(), "");
    EXPECT_EQ(text("txt_Einsatz"), "10");
    EXPECT_EQ(w->focusWidget(), wuerfelKnopf());

    rightClick(f);  // nothing left to take back
    EXPECT_EQ(text("txt_Einsatz"), "10");
    // Index 3 is column 1, row 4: a distance of 3, whose light green has to survive the stakes.
    EXPECT_EQ(buttonColour(f), rgb(128, 255, 128));
}

TEST_F(VarnelleWindow, EnterAfterAChipThrows) {
    leftClick(feld(0));
    zufall.pushGeordnet(5, 4, 7);
    // The key goes to whatever has the focus; it throws because laying the chip has handed the
    // focus to the throw button.
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->tisch().Spiel_Nr, 1);
    EXPECT_EQ(text("lbl_w2"), "4");
}

// One colour change reported by the animation: the button and the colour it was given.
struct Farbwechsel {
    QPushButton* knopf;
    Rgb farbe;
};

TEST_F(VarnelleWindow, WinnersFlashInIndexOrderAndTheThrowIsShown) {
    allFieldsAt10();
    std::vector<Farbwechsel> wechsel;
    std::vector<QString> oben;
    int notShown = 0;  // a colour the button does not show on screen
    // The flash colours are gone by the time the click returns, so they are recorded as they
    // happen, and the button is grabbed on the spot to see that the colour has reached the screen.
    w->animation().bei_knopffarbe = [&](QPushButton* b, Rgb c) {
        wechsel.push_back({b, c});
        if (b->grab().toImage().pixelColor(4, 4) != colour(c)) ++notShown;
    };
    w->animation().bei_oben = [&](const QString& t) { oben.push_back(t); };
    throwDice(1, 1, 2);

    // 1-1 wins with its double, every other field holding a 1 or a 2 with its numbers.
    std::vector<int> winners;
    // With 1, 1, 2 this gives 31 winners: 32 fields hold a 1 or a 2, and of the two doubles among
    // them 2-2 drops out because 2 was thrown once.
    for (int i = 0; i < 81; ++i) {
        const int c = i / 9 + 1, r = i % 9 + 1;
        if (c == r ? c == 1 : (c <= 2 || r <= 2)) winners.push_back(i);
    }
    // Three changes a winner: violet, yellow, then the field's own colour. For 31 winners that
    // makes 93.
    ASSERT_EQ(wechsel.size(), 3 * winners.size());
    EXPECT_EQ(notShown, 0);
    for (size_t k = 0; k < winners.size(); ++k) {
        const int i = winners[k];
        // The three changes of a winner follow one another without a gap, so winner k owns entries
        // 3k to 3k + 2. Fields that flashed interleaved or out of index order would fail here.
        for (size_t s = 0; s < 3; ++s) EXPECT_EQ(wechsel[3 * k + s].knopf, feld(i)) << i;
        EXPECT_EQ(wechsel[3 * k].farbe, rgb(200, 0, 200));
        EXPECT_EQ(wechsel[3 * k + 1].farbe, rgb(255, 255, 0));
        EXPECT_EQ(wechsel[3 * k + 2].farbe, buttonColour(feld(i)));
    }
    const std::vector<QString> blinks{
        "Varnelle", "", "Varnelle", "", "Varnelle", "", "Machen Sie Ihr Spiel!"};
    // The label blinks three times and ends on the prompt, not on an empty text.
    EXPECT_EQ(oben, blinks);
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");

    EXPECT_EQ(text("txt_Gewinn"), "780");
    // 50000 less the stake of 81 * 10 = 810, plus the win of 780.
    EXPECT_EQ(text("txt_Kredit"), "49970");
    EXPECT_EQ(text("txt_Einsatz"), "810");
    EXPECT_EQ(feld(80)->text(), "10");  // stakes stay for the next throw
    EXPECT_EQ(text("txt_Spiel_Nr"), "1");

    const char* values[3] = {"1", "1", "2"};
    const Rgb dice[3] = {rgb(0, 0, 255), rgb(255, 0, 0), rgb(149, 149, 149)};
    for (int k = 0; k < 3; ++k) {
        auto* l = control<QLabel>(QStringLiteral("lbl_w%1").arg(k + 1));
        EXPECT_EQ(l->text(), values[k]);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), colour(dice[k]));
    }
    // The pips: a 1 in the middle of dice 1 and 2, a 2 on the diagonal of die 3.
    EXPECT_EQ(pixel(40 + 375, 6500 + 375), colour(dice[0]));
    EXPECT_EQ(pixel(520 + 375, 6500 + 375), colour(dice[1]));
    // The dice start at x = 40, 520 and 1000, 480 apart. A single pip sits at 375 from the die's
    // corner, the two pips of a 2 at 300 and 450, 75 to either side of it.
    EXPECT_EQ(pixel(1000 + 300, 6500 + 300), colour(dice[2]));
    EXPECT_EQ(pixel(1000 + 450, 6500 + 450), colour(dice[2]));

    // The first throw stands marked in the bottom row of the list.
    for (int k = 1; k <= 3; ++k) {
        // The list fills from row 12 upwards, so after one throw row 11 is still blank and white.
        EXPECT_EQ(wurfBox(12, k)->text(), values[k - 1]);
        EXPECT_EQ(wurfBox(12, k)->palette().color(QPalette::Base), QColor(200, 100, 200));
        EXPECT_EQ(wurfBox(11, k)->text(), "");
        EXPECT_EQ(wurfBox(11, k)->palette().color(QPalette::Base), QColor(255, 255, 255));
    }
    // The chart: 1 counted twice, 2 once, bars 90 high a count from 5500 up.
    EXPECT_EQ(text("lbl_scala"), "  1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(w->diagramm().Haeufigkeit(1), 2);
    EXPECT_EQ(w->diagramm().Haeufigkeit(2), 1);
    // The bar for a number v stands at x = 250 + 134 * v, so 1 is at 384 and 2 at 518. Two counts
    // reach up to 5500 - 180 = 5320, one count to 5410; hence 5340 is red for the 1 but clear for
    // the 2.
    EXPECT_TRUE(lineAt(384, 5340, Rot));
    EXPECT_TRUE(lineAt(518, 5430, Rot));
    EXPECT_FALSE(lineAt(518, 5340, Rot));
    EXPECT_TRUE(lineAt(250, 2000, rgb(0, 255, 0)));  // the vertical axis
}

TEST_F(VarnelleWindow, FieldsKeepTheirOwnColoursAfterAThrow) {
    std::vector<Rgb> before;
    for (int i = 0; i < 81; ++i) before.push_back(buttonColour(feld(i)));
    allFieldsAt10();
    // Three different numbers make many fields flash, and each has to come back to the colour
    // noted before the throw.
    throwDice(1, 3, 2);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(buttonColour(feld(i)), before[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(feld(i)->text(), "10") << i;
    }
    EXPECT_EQ(text("txt_Gewinn"), "720");
}

TEST_F(VarnelleWindow, TheThirteenthThrowMovesTheList) {
    struct W {
        int q1, q2, q3;
    };
    // Thirteen throws told apart by their values.
    const W throws[13] = {{1, 1, 2}, {2, 3, 3}, {5, 4, 4}, {6, 5, 6}, {7, 8, 7},
                          {9, 9, 8}, {1, 3, 4}, {2, 4, 6}, {5, 5, 7}, {6, 8, 8},
                          {7, 9, 2}, {9, 1, 3}, {2, 8, 4}};
    // Twelve throws just fill the list: the first is in row 12 and the twelfth, 9, 1, 3, in row 1.
    for (int n = 0; n < 12; ++n) throwDice(throws[n].q1, throws[n].q2, throws[n].q3);
    EXPECT_EQ(wurfBox(12, 1)->text(), "1");
    EXPECT_EQ(wurfBox(1, 1)->text(), "9");
    throwDice(2, 8, 4);
    EXPECT_EQ(text("txt_Spiel_Nr"), "13");
    for (int row = 1; row <= 12; ++row) {
        // Row 1 shows throws[12], the newest, and row 12 shows throws[1]; the first throw, 1, 1,
        // 2, has dropped out at the bottom. The mark moves on with the newest throw.
        const W& t = throws[13 - row];  // the newest at the top
        EXPECT_EQ(wurfBox(row, 1)->text(), QString::number(t.q1)) << row;
        EXPECT_EQ(wurfBox(row, 2)->text(), QString::number(t.q2)) << row;
        EXPECT_EQ(wurfBox(row, 3)->text(), QString::number(t.q3)) << row;
        const QColor back = wurfBox(row, 1)->palette().color(QPalette::Base);
        EXPECT_EQ(back, row == 1 ? QColor(200, 100, 200) : QColor(255, 255, 255)) << row;
    }
}

TEST_F(VarnelleWindow, ANumberPastFortyFourHasItsBarWipedAndStartsAgain) {
    // 8 stands only on die 3: once a throw.
    for (int n = 0; n < 45; ++n) throwDice(5, 4, 8);
    // The limit is looked at before counting: 44 becomes 45 and is still drawn, and the next 8
    // finds it past 44 and starts again.
    EXPECT_EQ(w->diagramm().Haeufigkeit(8), 45);
    EXPECT_TRUE(lineAt(1322, 3000, Rot));
    throwDice(5, 4, 8);
    // The throw that causes the wipe is counted itself, so the count is 1 and not 0. The new bar
    // ends at 5410, which makes 3000 clear and 5430 red.
    EXPECT_EQ(w->diagramm().Haeufigkeit(8), 1);
    EXPECT_FALSE(lineAt(1322, 3000, Rot));
    EXPECT_TRUE(lineAt(1322, 5430, Rot));
}

TEST_F(VarnelleWindow, ANewGameZeroesTheCountsAndWipesTheBars) {
    leftClick(feld(0));
    throwDice(1, 1, 2);
    throwDice(6, 9, 2);
    // Makes sure a bar has been drawn, because the wipe could not be seen on an empty chart.
    ASSERT_TRUE(lineAt(384, 5340, Rot));
    menuEntry("mnu_neu")->trigger();
    for (int v = 1; v <= 9; ++v) {
        EXPECT_EQ(w->diagramm().Haeufigkeit(v), 0) << v;
        EXPECT_FALSE(lineAt(250 + 134 * v, 5300, Rot)) << v;
    }
    EXPECT_EQ(text("txt_Kredit"), "50000");
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Gewinn"), "");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    EXPECT_EQ(feld(0)->text(), "");
    for (int row = 1; row <= 12; ++row)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(wurfBox(row, k)->text(), "");
            EXPECT_EQ(wurfBox(row, k)->palette().color(QPalette::Base), QColor(255, 255, 255));
        }
    // A double 3 on the fresh chart has to count exactly 2; anything more would be left over from
    // the old game.
    throwDice(2, 3, 3);  // the list starts again from the bottom
    EXPECT_EQ(wurfBox(12, 1)->text(), "2");
    EXPECT_EQ(w->diagramm().Haeufigkeit(3), 2);
}

// A wipe of the chart's bars in the background colour reaches up into the emblem: a new
// game's up to its base line and across the end of its arc, which dips below it; a bar past
// 44 as high as its count was.
struct ChartWipe {
    // Becomes the last part of the test's name, where gtest takes letters, digits and underscores
    // only.
    const char* name;
    // Brings the table to the point just before the wipe; the picture to compare with is taken
    // after this.
    void (*prepare)(VarnelleWindow&);
    void (*wipe)(VarnelleWindow&);
};

class VarnelleEmblemAfterAWipe : public VarnelleWindow,
                                 public ::testing::WithParamInterface<ChartWipe> {};

// Compares the emblem's part of the canvas pixel by pixel before and after the wipe, so a single
// spot painted over is enough to fail.
TEST_P(VarnelleEmblemAfterAWipe, TheWipeLeavesTheEmblemWhole) {
    GetParam().prepare(*this);
    const QImage& img = w->canvas().image();
    const QRect emblem(unitRect(300, 300, 800, 900).topLeft() * img.devicePixelRatio(),
                       unitSize(800, 900) * img.devicePixelRatio());
    // Without this check two blank pictures would count as equal. Three heights are tried because
    // lineAt allows for rounding only sideways.
    ASSERT_TRUE(lineAt(700, 950, Rot) || lineAt(700, 935, Rot) || lineAt(700, 965, Rot));
    // The copy has pixels of its own, so drawing on the canvas later does not change it.
    const QImage before = img.copy(emblem);
    GetParam().wipe(*this);
    EXPECT_TRUE(w->canvas().image().copy(emblem) == before);
}

const ChartWipe wipes[] = {
    {"NewGame", [](VarnelleWindow&) {},
     [](VarnelleWindow& t) { t.menuEntry("mnu_neu")->trigger(); }},
    // 3 stands on dice 2 and 3: a double of it counts twice, 46 after 23 throws; the next 3
    // wipes its bar up to 5450 - 4600, through the bottom of the emblem's circle.
    {"BarPastFortyFour",
     [](VarnelleWindow& t) {
         // The other numbers stay well below the limit: 5 is counted once a throw and stands at
         // 23, so only the bar of 3 is wiped.
         for (int n = 0; n < 23; ++n) t.throwDice(5, 3, 3);
         ASSERT_EQ(t.w->diagramm().Haeufigkeit(3), 46);
     },
     [](VarnelleWindow& t) {
         // Only one die shows a 3 this time, so the restarted count is 1.
         t.throwDice(5, 3, 7);
         ASSERT_EQ(t.w->diagramm().Haeufigkeit(3), 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Wipes, VarnelleEmblemAfterAWipe, ::testing::ValuesIn(wipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarnelleWindow, ClearingTakesTheStakesAndKeepsTheLastWin) {
    allFieldsAt10();
    throwDice(1, 1, 2);
    control<QPushButton>("cmd_Loesch")->setFocus();
    leftClick(feld(5));  // the focus goes to the throw button; clearing must bring it back
    // Parked on the credit box, so the focus check below shows that clearing itself moves it to
    // the throw button.
    control<QLineEdit>("txt_Kredit")->setFocus();
    leftClick(control<QPushButton>("cmd_Loesch"));
    EXPECT_EQ(text("txt_Gewinn"), "780");
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Kredit"), "49970");
    for (int i = 0; i < 81; ++i) EXPECT_EQ(feld(i)->text(), "") << i;
    EXPECT_EQ(w->focusWidget(), wuerfelKnopf());
    // A throw without a stake is allowed. It replaces the last win of 780 by 0 and leaves the
    // credit alone.
    throwDice(1, 1, 2);  // nothing staked, nothing won
    EXPECT_EQ(text("txt_Kredit"), "49970");
    EXPECT_EQ(text("txt_Gewinn"), "0");
}

TEST_F(VarnelleWindow, BreakingTheBankStartsANewGameAndKeepsTheDice) {
    // 9 * (c - 1) + (c - 1) picks the doubles: 0, 10, 20 up to 80. Nine chips on each of the nine
    // make a stake of 810.
    for (int c = 1; c <= 9; ++c)
        for (int n = 0; n < 9; ++n) leftClick(feld(9 * (c - 1) + (c - 1)));
    // Each 1-1 double brings 2700 for a stake of 810.
    for (int n = 0; n < 502; ++n) throwDice(1, 1, 2);
    // A throw nets 2700 - 810 = 1890, so the credit is now 998780 and the bank still holds. The
    // next throw would bring it to 1000670, and that breaks the bank.
    ASSERT_EQ(w->tisch().Kredit, 50000 + 502 * 1890);
    throwDice(1, 1, 2);
    EXPECT_EQ(text("lbl_oben"), "Sie haben die Bank gesprengt!!!");
    EXPECT_EQ(text("txt_Kredit"), "50000");
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    EXPECT_EQ(feld(0)->text(), "");
    EXPECT_EQ(wurfBox(1, 1)->text(), "");
    EXPECT_EQ(w->diagramm().Haeufigkeit(1), 0);
    // The new game empties the list and the chart, but the last throw stays visible both as
    // numbers and as pips.
    EXPECT_EQ(text("lbl_w3"), "2");
    EXPECT_EQ(pixel(40 + 375, 6500 + 375), QColor(0, 0, 255));
}

// With every field at 90 a throw of three different numbers brings back 6480 of 7290; 53 of
// them leave 7070, less than the stake.
void loseDownTo7070(VarnelleWindow& t) {
    // Each call lays one chip a field, so nine calls bring all 81 fields to 90 and the stake to
    // 7290.
    for (int n = 0; n < 9; ++n) t.allFieldsAt10();
    // A throw costs 810 net. Before the last of them the credit is 7880, still enough for the
    // stake; after it 50000 - 42930 = 7070 is left.
    for (int n = 0; n < 53; ++n) t.throwDice(5, 4, 7);
    ASSERT_EQ(t.text("txt_Kredit"), "7070");
}

TEST_F(VarnelleWindow, AStakeAboveTheCreditIsRefusedWithoutAThrow) {
    loseDownTo7070(*this);
    // Numbers are queued as for a normal throw. If the refusal came after the draw, the count of
    // used numbers would rise.
    const size_t draws = zufall.used();
    zufall.pushGeordnet(1, 1, 2);
    leftClick(wuerfelKnopf());
    EXPECT_EQ(text("lbl_oben"), "Einsatz zu hoch");
    EXPECT_EQ(zufall.used(), draws);
    EXPECT_EQ(text("txt_Kredit"), "7070");
    EXPECT_EQ(text("txt_Einsatz"), "7290");
    // Game number, dice and list still show the last of the 53 throws that did take place.
    EXPECT_EQ(text("txt_Spiel_Nr"), "53");
    EXPECT_EQ(text("lbl_w1"), "5");
    EXPECT_EQ(wurfBox(1, 3)->text(), "7");
}

TEST_F(VarnelleWindow, LosingEverythingIsToldAndTheThrowIsNotCounted) {
    loseDownTo7070(*this);
    // Fields of the numbers 1 to 7 do not win with 9, 9, 8.
    leftClick(control<QPushButton>("cmd_Loesch"));
    // 49 fields with nine chips each cost 4410, which the throw loses in full: 7070 - 4410 = 2660.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r)
            for (int n = 0; n < 9; ++n) leftClick(feld(VarnelleRegeln::index(c, r)));
    throwDice(9, 9, 8);
    ASSERT_EQ(text("txt_Kredit"), "2660");
    leftClick(control<QPushButton>("cmd_Loesch"));
    // 266 chips are exactly the 2660 left: 29 fields get nine chips and the thirtieth gets five. A
    // stake equal to the credit is still accepted.
    for (int n = 0; n < 266; ++n) {  // nine chips a field, on fields of 1 to 7
        const int k = n / 9;
        leftClick(feld(VarnelleRegeln::index(k / 7 + 1, k % 7 + 1)));
    }
    ASSERT_EQ(text("txt_Einsatz"), "2660");

    throwDice(9, 9, 8);
    EXPECT_EQ(text("lbl_oben"), "Sie haben alles verspielt!");
    EXPECT_EQ(text("txt_Kredit"), "0");
    EXPECT_EQ(text("txt_Gewinn"), "0");
    // 53 throws and the first 9, 9, 8 make 54. The losing throw shows neither in the number nor in
    // the chart, where 8 stands at 1, nor in the list, where a 5 follows directly below the single
    // 9.
    EXPECT_EQ(text("txt_Spiel_Nr"), "54");
    EXPECT_EQ(w->diagramm().Haeufigkeit(8), 1);
    EXPECT_EQ(wurfBox(1, 1)->text(), "9");
    EXPECT_EQ(wurfBox(2, 1)->text(), "5");

    menuEntry("mnu_neu")->trigger();  // the way out
    EXPECT_EQ(text("txt_Kredit"), "50000");
}

TEST_F(VarnelleWindow, EveryMessageFitsTheTopLabel) {
    QLabel* oben = control<QLabel>("lbl_oben");
    for (const char* m :
         {"Machen Sie Ihr Spiel!", "Einsatz zu hoch", "Sie haben die Bank gesprengt!!!",
          "Sie haben alles verspielt!", "Varnelle"}) {
        oben->setText(QString::fromUtf8(m));
        // heightForWidth gives the height the wrapped text needs at the label's width, so a
        // message with one line too many fails.
        EXPECT_LE(oben->heightForWidth(oben->width()), oben->height()) << m;
    }
}

TEST_F(VarnelleWindow, ARepaintPutsThePromptBackAndDrawsTheEmblem) {
    control<QLabel>("lbl_oben")->setText("Einsatz zu hoch");
    w->canvas().requestPaint();
    // The prompt is put back by the handler of the paint request, so the events have to run before
    // the label is read.
    letPaintsRun();
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");
    // The emblem's base line runs at y = 750 + 200 from x 700 - 346 to 700 + 346.
    EXPECT_TRUE(lineAt(700, 950, Rot) || lineAt(700, 935, Rot) || lineAt(700, 965, Rot));
    // 400 lies near the left end of the line, which begins at 354, so a line that is too short is
    // noticed.
    EXPECT_TRUE(lineAt(400, 950, Rot) || lineAt(400, 935, Rot) || lineAt(400, 965, Rot));
}

TEST_F(VarnelleWindow, RepaintsGoOnDuringTheAnimation) {
    leftClick(feld(0));
    zufall.pushGeordnet(1, 1, 2);
    // The flag separates paints during the throw from those before or after it, which would prove
    // nothing.
    bool throwing = true, paintedDuringThrow = false;
    QString topLabelAfterPaint;
    // Connected after the window's own handler, so it sees what that handler did.
    QObject::connect(&w->canvas(), &Canvas::paintRequested, w.get(), [&] {
        if (!throwing) return;
        paintedDuringThrow = true;
        topLabelAfterPaint = text("lbl_oben");
    });
    // The callback fires when the animation's waiting carries the fake clock past this moment, so
    // it runs inside the click below.
    uhr.at(uhr.now() + 0.05, [&] {
        control<QLabel>("lbl_oben")->setText("x");
        w->canvas().requestPaint();
    });
    leftClick(wuerfelKnopf());
    throwing = false;
    EXPECT_TRUE(paintedDuringThrow);
    EXPECT_EQ(topLabelAfterPaint, "Machen Sie Ihr Spiel!");
    // 10 on 1-1 brings 300: 50000 - 10 + 300. The repaint has not disturbed the payout.
    EXPECT_EQ(text("txt_Kredit"), "50290");
}

// Input that arrives while a throw is being animated, and what it must leave alone.
struct InputDuringAThrow {
    // Names the test case and so has to be unique within the list.
    const char* name;
    void (*input)(VarnelleWindow&);
};

class VarnelleIgnoredDuringAThrow : public VarnelleWindow,
                                    public ::testing::WithParamInterface<InputDuringAThrow> {};

// Lays a chip on 1-1, throws the winning double and delivers the input while the animation runs.
// The result must be that of one undisturbed throw.
TEST_P(VarnelleIgnoredDuringAThrow, InputDuringTheAnimationChangesNothing) {
    leftClick(feld(0));  // 1-1: wins with the double below, so the fields flash too
    zufall.pushGeordnet(1, 1, 2);
    zufall.pushGeordnet(9, 9, 8);  // a second throw would take these
    bool arrived = false;
    uhr.at(uhr.now() + 0.05, [&] {
        GetParam().input(*this);
        arrived = true;
    });
    leftClick(wuerfelKnopf());
    // Without this the test would also pass if the animation ended before the input was due.
    ASSERT_TRUE(arrived);
    // Six numbers are queued and three used, so no second throw has begun, not even one that was
    // put off until the first had ended.
    EXPECT_EQ(zufall.used(), 3u);
    EXPECT_EQ(w->tisch().Spiel_Nr, 1);
    EXPECT_EQ(w->tisch().Einsatz, 10);
    EXPECT_EQ(text("txt_Einsatz"), "10");
    EXPECT_EQ(feld(0)->text(), "10");
    EXPECT_EQ(text("txt_Kredit"), "50290");
    EXPECT_EQ(text("lbl_w1"), "1");
    EXPECT_EQ(wurfBox(12, 1)->text(), "1");
}

// Each entry would show in the checks above: another chip makes the stake 20, a chip taken back or
// a clearing makes it 0, and a second throw draws more numbers.
const InputDuringAThrow inputs[] = {
    {"SecondThrow", [](VarnelleWindow& t) { t.leftClick(t.wuerfelKnopf()); }},
    {"ChipLaid", [](VarnelleWindow& t) { t.leftClick(t.feld(0)); }},
    {"ChipTakenBack", [](VarnelleWindow& t) { t.rightClick(t.feld(0)); }},
    {"Cleared", [](VarnelleWindow& t) { t.leftClick(t.control<QPushButton>("cmd_Loesch")); }},
    {"NewGame", [](VarnelleWindow& t) { t.menuEntry("mnu_neu")->trigger(); }},
};

INSTANTIATE_TEST_SUITE_P(Inputs, VarnelleIgnoredDuringAThrow, ::testing::ValuesIn(inputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarnelleWindow, ARightPressMovesNoFocusSoEnterStillThrows) {
    leftClick(feld(10));
    leftClick(feld(10));
    // QApplication::focusWidget names the widget that really receives keys, whereas the window's
    // own focusWidget is also set while the window is inactive.
    ASSERT_EQ(QApplication::focusWidget(), wuerfelKnopf());
    rightClick(feld(30));  // an empty field
    rightClick(feld(10));  // 20 becomes 10; the focus stays where it is
    EXPECT_EQ(QApplication::focusWidget(), wuerfelKnopf());
    zufall.pushGeordnet(9, 8, 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->tisch().Spiel_Nr, 1) << "Enter laid a chip instead of throwing";
    // One of the two chips was taken back. Had the right press moved the focus to field 10, Enter
    // would have laid another and made it 20.
    EXPECT_EQ(w->tisch().Feldeinsatz(10), 10);
}

TEST_F(VarnelleWindow, TheExitCommandEndsTheProgramWhileSideWindowsAreOpen) {
    for (const char* m : {"mnu_Regeln", "mnu_BrenkWuerfel", "mnu_Erwartungswerte", "mnu_Werbung"})
        menuEntry(m)->trigger();
    EXPECT_EQ(runUntilTheProgramEnds([&] { menuEntry("mnu_beenden")->trigger(); }), 0);
    for (Form* f :
         std::initializer_list<Form*>{w.get(), w->regeln().ifExists(), w->brk().ifExists(),
                                      w->erwart().ifExists(), w->werbung().ifExists()}) {
        // Proves that the menu entry did create its window; only then does it mean something that
        // it is no longer visible.
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();
    }
}

TEST_F(VarnelleWindow, ClosingTheTableEndsTheProgramWhileSideWindowsAreOpen) {
    menuEntry("mnu_Erwartungswerte")->trigger();
    menuEntry("mnu_Werbung")->trigger();
    // The same ending by way of the window's close instead of the menu command; the open side
    // windows must not keep the event loop alive.
    EXPECT_EQ(runUntilTheProgramEnds([&] { w->close(); }), 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->erwart().ifExists()->isVisible());
    EXPECT_FALSE(w->werbung().ifExists()->isVisible());
}

// ---- keyboard and assistive technology --------------------------------------------------

TEST_F(VarnelleWindow, EveryControlIsNamedAFieldByItsPairAndDescribedByItsStake) {
    expectEveryControlNamed(*w, "frm_Varnelle");
    // The pair is named column first: column 3, row 7 is index 9 * 2 + 6 = 24 and reads 3-7.
    QPushButton* f = feld(VarnelleRegeln::index(3, 7));
    EXPECT_EQ(f->accessibleName(), "3-7");
    EXPECT_EQ(feld(VarnelleRegeln::index(1, 1))->accessibleName(), "1-1");
    EXPECT_EQ(control<QLineEdit>("txt_Kredit")->accessibleName(), "Kredit");
    EXPECT_EQ(f->accessibleDescription(), "kein Einsatz");
    leftClick(f);
    EXPECT_EQ(f->accessibleDescription(), "Einsatz 10 Euro");
}

// With the focus on the first field, Enter at start laid a chip nobody asked for.
TEST_F(VarnelleWindow, AtStartTheFocusIsOnTheThrowButtonSoEnterThrows) {
    // Keyboard focus exists only in an active window, so the test waits for that before asking
    // where it is.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), wuerfelKnopf());
    zufall.pushGeordnet(5, 4, 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->tisch().Spiel_Nr, 1);
    // The game number shows that Enter threw, the empty stake that it laid no chip on the way.
    EXPECT_EQ(w->tisch().Einsatz, 0);
}

TEST_F(VarnelleWindow, TabWalksTheGridRowByRowFromTheTopThenTheButtons) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    feld(VarnelleRegeln::index(1, 9))->setFocus();
    // The focus starts on 1-9, so the top row is checked from column 2 on. The order is by rows,
    // although the indices run up the columns.
    for (int r = 9; r >= 1; --r)
        for (int c = r == 9 ? 2 : 1; c <= 9; ++c) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), feld(VarnelleRegeln::index(c, r)))
                << c << "-" << r;
        }
    for (const char* name : {"cmd_Wuerfeln", "cmd_Loesch"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
}

// The arrows acted as Tab: a far field cost up to 82 presses for each chip.
TEST_F(VarnelleWindow, ArrowsMoveTheFocusByRowAndColumnAndStopAtTheGridsEdge) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    struct Schritt {
        Qt::Key taste;
        int c, r;  // the field that has the focus after it
    };
    // One continuous walk from 5-5. The second Left at column 1 and the second Down at row 1 must
    // leave the focus where it is, neither wrapping round nor leaving the grid.
    const Schritt wege[] = {
        {Qt::Key_Up, 5, 6},   {Qt::Key_Right, 6, 6}, {Qt::Key_Down, 6, 5}, {Qt::Key_Left, 5, 5},
        {Qt::Key_Left, 4, 5}, {Qt::Key_Left, 3, 5},  {Qt::Key_Left, 2, 5}, {Qt::Key_Left, 1, 5},
        {Qt::Key_Left, 1, 5}, {Qt::Key_Down, 1, 4},  {Qt::Key_Down, 1, 3}, {Qt::Key_Down, 1, 2},
        {Qt::Key_Down, 1, 1}, {Qt::Key_Down, 1, 1},
    };
    feld(VarnelleRegeln::index(5, 5))->setFocus();
    for (const Schritt& s : wege) {
        QTest::keyClick(QApplication::focusWidget(), s.taste);
        ASSERT_EQ(QApplication::focusWidget(), feld(VarnelleRegeln::index(s.c, s.r)))
            << s.c << "-" << s.r;
    }
    // The opposite corner covers the two edges the walk does not touch, top and right.
    feld(VarnelleRegeln::index(9, 9))->setFocus();
    for (Qt::Key t : {Qt::Key_Up, Qt::Key_Right}) {
        QTest::keyClick(QApplication::focusWidget(), t);
        EXPECT_EQ(QApplication::focusWidget(), feld(VarnelleRegeln::index(9, 9)));
    }
    // A chip laid by Space still sends the focus back to the throw button.
    QTest::keyClick(feld(VarnelleRegeln::index(9, 9)), Qt::Key_Left);
    // Left has moved the focus from 9-9 to 8-9, and Space presses the focused button as a click
    // would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text(QStringLiteral("cmd_Feld(%1)").arg(VarnelleRegeln::index(8, 9))), "10");
    EXPECT_EQ(QApplication::focusWidget(), wuerfelKnopf());
}

TEST_F(VarnelleWindow, DeleteOrBackspaceOnAFocusedFieldTakesAChipBack) {
    QPushButton* f = feld(40);
    leftClick(f);
    leftClick(f);
    // Laying the chips has sent the focus to the throw button, so it is brought back to the field
    // first.
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Backspace);
    EXPECT_EQ(f->text(), "10");
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_EQ(f->text(), "");
    // Both keys take back one chip each, so the two chips laid are gone from the total as well.
    EXPECT_EQ(text("txt_Einsatz"), "0");
}

}  // namespace

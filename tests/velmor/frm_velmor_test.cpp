/*
 * Drives a shown Velmor window with simulated clicks and keys and compares its labels, colours,
 * painted pixels, focus and game state with fixed expectations. A test queues dice numbers in the
 * scripted random source, presses a button and reads the results as soon as the click returns,
 * because the throw and its animation run inside that click. Widgets are looked up by object name,
 * while credit, stake and throw count are also read or preset through the table object behind the
 * window. Input in the middle of an animation is placed by callbacks that the fake clock runs at a
 * given moment. The fixture builds a new window for each test, so stakes and credit do not carry
 * over.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "accessible_names.h"
#include "canvas.h"
#include "clock.h"
#include "frm_Velmor.h"
#include "on_screen.h"
#include "scripted_random.h"
#include "units.h"

using namespace kit;
using namespace velmor;

namespace {

// A Velmor table on screen with a scripted random source; the animation waits on a fake
// clock, so a throw takes no time and input can be placed at an exact moment of it.
struct VelmorWindow : ::testing::Test {
    // The window goes on using this source and the clock after its construction. Both are declared
    // before the window pointer, so they are destroyed after it.
    ScriptedRandom zufall;
    FakeClock uhr;
    std::unique_ptr<frm_Velmor> f;

    void SetUp() override {
        f = std::make_unique<frm_Velmor>(zufall, uhr);
        f->show();
        // A fatal failure here makes the test framework skip the test body, so no test clicks on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override { f.reset(); }

    template <class T = QWidget>
    T* find(const QString& name) const {
        // The name must match exactly, including case. A missing widget is reported with its name
        // and null is returned, so a caller that wants to stop there needs an assertion of its
        // own.
        T* w = f->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    // Looks for a label first and then for a line edit. An unknown name records a failure, because
    // the empty string returned would otherwise satisfy the tests that expect an empty control.
    // The stake label of a cmd_Seq field is spelled lbl_seq, in lower case.
    QString text(const QString& name) const {
        if (auto* l = f->findChild<QLabel*>(name)) return l->text();
        if (auto* t = f->findChild<QLineEdit*>(name)) return t->text();
        ADD_FAILURE() << "no text control " << name.toStdString();
        return {};
    }
    static void leftClick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void rightClick(QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }
    // The numbers have to be queued before the click, since the click draws them at once. When
    // this returns, the animation is over and the labels show the outcome.
    void throwDice(int q1, int q2, int q3) {
        zufall.pushGeordnet(q1, q2, q3);
        leftClick(button("cmd_Wuerfeln"));
    }
    // Every one of the 35 fields, by object name.
    static std::vector<QString> allFields() {
        std::vector<QString> namen;
        // The vector follows the field numbers of the rules, so entry nr can be compared with
        // feld(nr). A name joins area and index: area 2W_10 with index 1 gives cmd_2W_10(1).
        for (int nr = 0; nr < VelmorRegeln::Feldanzahl; ++nr) {
            const Velmorfeld fd = VelmorRegeln::feld(nr);
            const auto& b = Velmorbereiche[static_cast<std::size_t>(fd.bereich)];
            namen.push_back(
                QStringLiteral("cmd_%1(%2)")
                    .arg(QString::fromUtf8(b.name.data(), static_cast<qsizetype>(b.name.size())))
                    .arg(fd.index));
        }
        return namen;
    }
    // Adds to what already lies on the table. One chip on each of the 35 fields stakes 350, nine
    // chips stake 3150.
    void stakeEverywhere(int chips) {
        for (const QString& n : allFields())
            for (int i = 0; i < chips; ++i) leftClick(button(n));
    }
    QColor pixel(double x, double y) const {
        const QImage& img = f->canvas().image();
        // unitPoint gives logical pixels, while the image is stored in device pixels. Without the
        // factor a probe would hit the wrong spot on a scaled screen.
        return img.pixelColor(unitPoint(x, y) * img.devicePixelRatio());
    }
};

// Button colour of a field that holds a stake; a winning field returns to it after flashing.
constexpr Rgb Gesetzt = rgb(149, 0, 149);

// Expected position and size in the table's own units; unitRect converts them before the
// comparison.
struct Ort {
    const char* name;
    double links, oben, breite, hoehe;
};

// The number in a cmd_MQ name is the digit of the field and not its position. The grid reads 6 7
// 2, 1 5 9, 8 3 4, and the second grid repeats it 5040 units further right. A stake label starts
// 15 units inside the right edge of its button and ends level with its bottom: cmd_2W_10(1) ends
// at 720 + 1215 = 1935 and its label starts at 1920.
const Ort Orte[] = {
    {"cmd_2W_10(1)", 720, 480, 1215, 495},    {"cmd_2W_10(2)", 2280, 480, 1215, 495},
    {"cmd_2W_5(1)", 5160, 480, 1215, 495},    {"cmd_2W_5(2)", 6720, 480, 1215, 495},
    {"cmd_MQ_1(6)", 720, 1560, 495, 495},     {"cmd_MQ_1(7)", 1560, 1560, 495, 495},
    {"cmd_MQ_1(2)", 2400, 1560, 495, 495},    {"cmd_MQ_1(1)", 720, 2400, 495, 495},
    {"cmd_MQ_1(5)", 1560, 2400, 495, 495},    {"cmd_MQ_1(9)", 2400, 2400, 495, 495},
    {"cmd_MQ_1(8)", 720, 3240, 495, 495},     {"cmd_MQ_1(3)", 1560, 3240, 495, 495},
    {"cmd_MQ_1(4)", 2400, 3240, 495, 495},    {"cmd_MQ_2(6)", 5760, 1560, 495, 495},
    {"cmd_MQ_2(7)", 6600, 1560, 495, 495},    {"cmd_MQ_2(2)", 7440, 1560, 495, 495},
    {"cmd_MQ_2(1)", 5760, 2400, 495, 495},    {"cmd_MQ_2(5)", 6600, 2400, 495, 495},
    {"cmd_MQ_2(9)", 7440, 2400, 495, 495},    {"cmd_MQ_2(8)", 5760, 3240, 495, 495},
    {"cmd_MQ_2(3)", 6600, 3240, 495, 495},    {"cmd_MQ_2(4)", 7440, 3240, 495, 495},
    {"cmd_3W(1)", 3840, 1560, 975, 495},      {"cmd_3W(2)", 3840, 2400, 975, 495},
    {"cmd_3W(3)", 3840, 3240, 975, 495},      {"cmd_Seq(1)", 720, 4320, 735, 495},
    {"cmd_Seq(4)", 3960, 4320, 735, 495},     {"cmd_Seq(7)", 7200, 4320, 735, 495},
    {"cmd_Tinn(1)", 720, 5280, 1695, 495},    {"cmd_Tinn(2)", 3480, 5280, 1695, 495},
    {"cmd_Tinn(3)", 6240, 5280, 1695, 495},   {"lbl_2W_10(1)", 1920, 720, 255, 255},
    {"lbl_MQ_1(6)", 1200, 1800, 255, 255},    {"lbl_MQ_2(4)", 7920, 3480, 255, 255},
    {"lbl_3W(2)", 4800, 2640, 255, 255},      {"lbl_seq(7)", 7920, 4560, 255, 255},
    {"lbl_Tinn(3)", 7920, 5520, 255, 255},    {"txt_Einsatz", 720, 6480, 1695, 495},
    {"txt_Gewinn", 3480, 6480, 1695, 495},    {"txt_Kredit", 6240, 6480, 1695, 495},
    {"cmd_loesch", 8760, 6480, 1455, 495},    {"cmd_Wuerfeln", 8760, 5400, 2295, 735},
    {"lbl_oben", 8760, 240, 2295, 975},       {"cmd_Gag", 3960, 360, 735, 735},
    {"lbl_w1", 8880, 4080, 375, 615},         {"lbl_w2", 9720, 4080, 375, 615},
    {"lbl_w3", 10560, 4080, 375, 615},        {"txt_Spiel_Nr", 9960, 1200, 975, 285},
    {"Txt_Wurf_1(1)", 9960, 1560, 255, 285},  {"Txt_Wurf_3(2)", 10320, 2280, 255, 285},
    {"Txt_Wurf_7(3)", 10680, 3720, 255, 285}, {"lbl_scala", 8760, 3840, 855, 255},
};

TEST_F(VelmorWindow, EveryControlStandsAtItsPlaceAndSize) {
    EXPECT_EQ(f->windowTitle(), "Velmor");
    EXPECT_EQ(f->client()->size(), unitSize(11250, 7305));
    for (const Ort& o : Orte) {
        QWidget* w = find(o.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), unitRect(o.links, o.oben, o.breite, o.hoehe)) << o.name;
    }
    // Each of these labels shows its own name without the four characters of the prefix, so
    // lbl_Kredit reads Kredit.
    for (const char* name : {"lbl_Einsatz", "lbl_Gewinn", "lbl_Kredit"})
        EXPECT_EQ(text(name), QString(name).mid(4));
}

// Run at scale 1, where the table fits the screen, and at scale 3, where it is larger.
TEST_F(VelmorWindow, TheTableKeepsItsTitleBarAndMenuOnTheScreen) {
    expectTitleBarAndMenuOnScreen(*f, *f->menu());
}

TEST_F(VelmorWindow, FieldsCarryTheirCaptionsTooltipsAndBoldTwelvePoint) {
    const std::vector<QString> namen = allFields();
    // The loop below indexes up to 34, so a wrong count has to stop the test here.
    ASSERT_EQ(namen.size(), 35u);
    for (int nr = 0; nr < 35; ++nr) {
        QPushButton* b = button(namen[static_cast<std::size_t>(nr)]);
        ASSERT_NE(b, nullptr);
        const auto c = VelmorRegeln::beschriftung(VelmorRegeln::feld(nr));
        EXPECT_EQ(b->text().toStdString(), std::string(c));
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->font().pointSizeF(), 12);
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    // The captions above are compared with the rules class itself; these tips are spelled out, so
    // a wrong sum or payout in the rules shows up as well. They cover each area and both ends of
    // some index ranges.
    const std::pair<const char*, const char*> tips[] = {
        {"cmd_2W_10(1)", "Summe zweier Würfel = 3: Gewinn = 10 * Einsatz"},
        {"cmd_2W_10(2)", "Summe zweier Würfel = 17: Gewinn = 10 * Einsatz"},
        {"cmd_2W_5(2)", "Summe zweier Würfel = 15: Gewinn = 5 * Einsatz"},
        {"cmd_MQ_1(7)", "Ein Würfel = 7: Gewinn = 3 * Einsatz"},
        {"cmd_MQ_2(9)", "9er Pasch: Gewinn = 30 * Einsatz"},
        {"cmd_3W(1)", "Summe dreier Würfel < 15: Gewinn = 2 * Einsatz"},
        {"cmd_3W(2)", "Summe dreier Würfel = 15: Gewinn = 15 * Einsatz"},
        {"cmd_3W(3)", "Summe dreier Würfel > 15: Gewinn = 2 * Einsatz"},
        {"cmd_Seq(5)", "Straße(567): Gewinn = 100 * Einsatz"},
        {"cmd_Tinn(3)", "336er Tinn: Gewinn = 200 * Einsatz"},
        {"cmd_Gag", "haha"},
    };
    for (auto [name, tip] : tips) EXPECT_EQ(button(name)->toolTip(), QString(tip)) << name;
}

TEST_F(VelmorWindow, TableAreasButtonsAndLabelsShowTheirColours) {
    struct Farbprobe {
        double x, y;
        QColor farbe;
    };
    // Free spots of the table and of each area, between the buttons.
    const Farbprobe proben[] = {
        {200, 200, QColor(128, 255, 255)}, {400, 400, QColor(255, 0, 255)},
        {4850, 400, QColor(255, 0, 255)},  {400, 1400, QColor(192, 0, 0)},
        {3520, 1400, QColor(0, 0, 0)},     {5450, 1400, QColor(128, 0, 0)},
        {400, 4250, QColor(255, 255, 0)},  {400, 5200, QColor(64, 0, 64)},
        {11000, 3000, QColor(0, 128, 0)},
    };
    // The coordinates are part of the failure message, because the colour alone would not tell
    // which probe failed.
    for (const Farbprobe& p : proben) EXPECT_EQ(pixel(p.x, p.y), p.farbe) << p.x << "," << p.y;
    EXPECT_EQ(buttonColour(button("cmd_Wuerfeln")), rgb(128, 128, 255));
    EXPECT_EQ(buttonColour(button("cmd_Gag")), rgb(128, 128, 255));
    EXPECT_EQ(buttonColour(button("cmd_loesch")), rgb(255, 0, 0));
    // An empty field has the plain button face, which is the reference for the later tests on
    // stakes.
    EXPECT_EQ(buttonColour(button("cmd_MQ_1(5)")), buttonFace());
    EXPECT_EQ(find<QLabel>("lbl_3W(1)")->palette().color(QPalette::WindowText), Qt::white);
    EXPECT_EQ(find<QLabel>("lbl_Tinn(1)")->palette().color(QPalette::Window), QColor(64, 0, 64));
    EXPECT_EQ(find<QLineEdit>("txt_Kredit")->palette().color(QPalette::Base), QColor(0, 192, 0));
    EXPECT_TRUE(find<QLineEdit>("txt_Kredit")->alignment() & Qt::AlignRight);
    // Later tests compute with this starting credit of 50000.
    EXPECT_EQ(text("txt_Kredit"), "50000");
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");
}

TEST_F(VelmorWindow, NineChipsShowNinetyAndTheTenthChangesNothing) {
    QPushButton* feld = button("cmd_MQ_1(5)");
    for (int i = 1; i <= 10; ++i) {
        leftClick(feld);
        // A chip is worth 10 and a field holds at most nine. Click 3 gives min(3, 9) * 10 = 30,
        // click 9 gives 90, and click 10 gives min(10, 9) * 10 = 90 again. The total has to stop
        // as well, or the player would pay for a chip that is not on the field.
        const int erwartet = std::min(i, 9) * 10;
        EXPECT_EQ(text("lbl_MQ_1(5)"), QString::number(erwartet)) << i;
        EXPECT_EQ(text("txt_Einsatz"), QString::number(erwartet)) << i;
    }
    EXPECT_EQ(buttonColour(feld), Gesetzt);
}

TEST_F(VelmorWindow, RightClicksTakeChipsBackAndRestoreTheButtonFace) {
    QPushButton* feld = button("cmd_Seq(3)");
    leftClick(feld);
    leftClick(feld);
    // The chip on a second field keeps the total apart from the field's own stake: 30 in all, then
    // 20 and 10 as the two chips of cmd_Seq(3) come off.
    leftClick(button("cmd_Tinn(1)"));
    rightClick(feld);
    EXPECT_EQ(text("lbl_seq(3)"), "10");
    EXPECT_EQ(buttonColour(feld), Gesetzt);
    EXPECT_EQ(text("txt_Einsatz"), "20");
    rightClick(feld);
    EXPECT_EQ(text("lbl_seq(3)"), "");
    EXPECT_EQ(buttonColour(feld), buttonFace());
    EXPECT_EQ(text("txt_Einsatz"), "10");
    rightClick(feld);
    EXPECT_EQ(text("txt_Einsatz"), "10") << "an empty field gives nothing back";
    // The table object must agree with the text, as the next throw is settled from the stakes and
    // not from the display.
    EXPECT_EQ(f->tisch().Einsatz, 10);
}

TEST_F(VelmorWindow, SpaceBarOnAFocusedFieldLaysAChip) {
    QPushButton* feld = button("cmd_2W_5(1)");
    feld->setFocus();
    // A push button turns Space into a click, so a keyboard player can lay the same chip of 10 as
    // with the mouse.
    QTest::keyClick(feld, Qt::Key_Space);
    EXPECT_EQ(text("lbl_2W_5(1)"), "10");
}

TEST_F(VelmorWindow, ClearingTheStakesEmptiesLabelsAndKeepsTheCredit) {
    leftClick(button("cmd_3W(2)"));
    // Stakes stay on the table after a throw, so there is still something to clear. The credit is
    // 50000 - 10 + 150 = 50140, and clearing must neither refund the 10 nor take the win back.
    throwDice(9, 4, 2);  // 15: "= 15" wins 150
    leftClick(button("cmd_loesch"));
    EXPECT_EQ(text("lbl_3W(2)"), "");
    EXPECT_EQ(buttonColour(button("cmd_3W(2)")), buttonFace());
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Gewinn"), "0");
    EXPECT_EQ(text("txt_Kredit"), "50140");
}

// One recorded colour change, kept by object name so that the order of the flashes can be
// compared.
struct Farbwechsel {
    QString knopf;
    Rgb farbe;
};

TEST_F(VelmorWindow, AThrowOf112FlashesTheWinnersInOrderAndShowsEverything) {
    // With 10 on each field the six winners pay 100 for the sum 3, 30 each for the single 2 and
    // the single 1, 300 for the pair, 20 for a sum below 15 and 2000 for the triple field, 2480
    // together. The cost is 350.
    stakeEverywhere(1);
    std::vector<Farbwechsel> wechsel;
    f->animation().bei_knopffarbe = [&](QPushButton* b, Rgb c) {
        wechsel.push_back({b->objectName(), c});
    };
    throwDice(1, 1, 2);

    const char* gewinner[] = {"cmd_2W_10(1)", "cmd_MQ_1(2)", "cmd_MQ_1(1)",
                              "cmd_MQ_2(1)",  "cmd_3W(1)",   "cmd_Tinn(1)"};
    // Six winners with three colours each. The loop indexes up to 17, so any other count ends the
    // test.
    ASSERT_EQ(wechsel.size(), 18u);
    const Rgb folge[3] = {rgb(200, 0, 200), rgb(255, 255, 0), Gesetzt};
    for (std::size_t i = 0; i < 18; ++i) {
        // Division picks the winner and the remainder picks the colour: change 7 belongs to
        // gewinner[2], cmd_MQ_1(1), and to folge[1], yellow. One field therefore finishes its
        // three colours before the next one starts.
        EXPECT_EQ(wechsel[i].knopf, gewinner[i / 3]) << i;
        EXPECT_EQ(wechsel[i].farbe, folge[i % 3]) << i;
    }
    EXPECT_EQ(text("txt_Gewinn"), "2480");
    EXPECT_EQ(text("txt_Kredit"), QString::number(50000 - 350 + 2480));
    EXPECT_EQ(text("txt_Einsatz"), "350");
    EXPECT_EQ(text("lbl_2W_10(1)"), "10") << "stakes stay on the table";
    EXPECT_EQ(buttonColour(button("cmd_Seq(1)")), Gesetzt);

    // Dice: a one's centre pip at 500 from the origin; a two's pips at 400 and 600.
    EXPECT_EQ(pixel(8550 + 500, 4500 + 500), QColor(0, 0, 255));
    EXPECT_EQ(pixel(9380 + 500, 4500 + 500), QColor(255, 0, 0));
    EXPECT_EQ(pixel(10210 + 400, 4500 + 400), QColor(0, 0, 0));
    EXPECT_EQ(pixel(10210 + 600, 4500 + 600), QColor(0, 0, 0));
    EXPECT_EQ(text("lbl_w1"), "1");
    EXPECT_EQ(text("lbl_w3"), "2");
    EXPECT_EQ(find<QLabel>("lbl_w2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    EXPECT_EQ(text("txt_Spiel_Nr"), "1");
    // The list fills from the bottom, so the first throw stands in row 7 and row 6 is still empty.
    EXPECT_EQ(text("Txt_Wurf_7(1)"), "1");
    EXPECT_EQ(text("Txt_Wurf_7(3)"), "2");
    EXPECT_EQ(find<QLineEdit>("Txt_Wurf_7(2)")->palette().color(QPalette::Base),
              QColor(200, 100, 200));
    EXPECT_EQ(text("Txt_Wurf_6(1)"), "");

    // Bars: 1 twice (200 high) in RGB(20, 0, 0), 2 once (100 high) in RGB(40, 0, 0).
    EXPECT_EQ(pixel(8810, 3650), QColor(20, 0, 0));
    EXPECT_EQ(pixel(8900, 3750), QColor(40, 0, 0));
    // This point is above a bar of height 100 but within one of height 200, so it tells one hit
    // from two.
    EXPECT_NE(pixel(8900, 3650), QColor(40, 0, 0));
    EXPECT_EQ(pixel(8720, 2500), QColor(0, 0, 0)) << "vertical axis";
    EXPECT_EQ(text("lbl_scala"), "123456789");
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");
}

TEST_F(VelmorWindow, AThrowWithoutWinnersFlashesNoFieldButTheNameThreeTimes) {
    // The numbers 9, 8, 7 also meet fields without a stake, such as cmd_2W_10(2) with 9 + 8 = 17
    // and cmd_3W(3) with 24. None of these may flash, because a win needs a chip on the field.
    leftClick(button("cmd_Tinn(2)"));
    std::vector<Farbwechsel> wechsel;
    std::vector<QString> oben;
    f->animation().bei_knopffarbe = [&](QPushButton* b, Rgb c) {
        wechsel.push_back({b->objectName(), c});
    };
    f->animation().bei_oben = [&](const QString& t) { oben.push_back(t); };
    throwDice(9, 8, 7);
    EXPECT_TRUE(wechsel.empty());
    // Three pairs of name and blank, then the prompt. The final text matters, since the label
    // would otherwise stay empty after the animation.
    EXPECT_EQ(oben, (std::vector<QString>{"Velmor", "", "Velmor", "", "Velmor", "",
                                          "Machen Sie Ihr Spiel!"}));
}

TEST_F(VelmorWindow, TheEighthThrowMovesTheListAndOnlyTheTopRowStaysMarked) {
    const int wuerfe[8][3] = {{1, 3, 2}, {2, 4, 3}, {5, 3, 4}, {6, 5, 4},
                              {7, 5, 6}, {6, 8, 7}, {9, 9, 8}, {1, 1, 2}};
    for (const auto& w : wuerfe) throwDice(w[0], w[1], w[2]);
    EXPECT_EQ(text("txt_Spiel_Nr"), "8");
    for (int r = 1; r <= 7; ++r) {
        // The first seven throws fill rows 7 up to 1, and the eighth pushes the older ones down.
        // Row 1 then shows wuerfe[7], the newest, and row 7 shows wuerfe[1]; the first throw has
        // dropped out of the list.
        const auto& w = wuerfe[8 - r];  // row r shows throw 9 - r
        for (int k = 1; k <= 3; ++k) {
            const QString name = QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(k);
            EXPECT_EQ(text(name), QString::number(w[k - 1])) << name.toStdString();
            EXPECT_EQ(find<QLineEdit>(name)->palette().color(QPalette::Base),
                      r == 1 ? QColor(200, 100, 200) : QColor(255, 255, 255))
                << name.toStdString();
        }
    }
}

TEST_F(VelmorWindow, ABrokenBankRestoresTheStartAndLeavesTheDice) {
    throwDice(9, 8, 7);  // a counted throw in the list
    stakeEverywhere(9);
    // Presetting the credit in the table object brings the limit within reach of one throw: 999000
    // - 3150 + 22320 = 1018170. The throw before it puts an entry into the list, so that the reset
    // has something to empty.
    f->tisch().Kredit = 999000;
    throwDice(1, 1, 2);  // 22320 back for 3150: above a million
    EXPECT_EQ(text("lbl_oben"), "Sie haben die Bank gesprengt!!!");
    EXPECT_EQ(text("txt_Kredit"), "50000");
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(text("txt_Gewinn"), "0");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    for (const QString& n : allFields()) EXPECT_EQ(buttonColour(button(n)), buttonFace());
    // The pattern selects only the stake labels. The prompt, the dice digits and the captions also
    // begin with lbl_ but keep their text.
    for (QLabel* l : f->findChildren<QLabel*>(QRegularExpression("^lbl_(2W|MQ|3W|seq|Tinn)")))
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 3; ++k) {
            auto* b = find<QLineEdit>(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(k));
            EXPECT_EQ(b->text(), "");
            EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));
        }
    EXPECT_EQ(pixel(8550 + 500, 4500 + 500), QColor(0, 0, 255)) << "the big throw stays";
    EXPECT_EQ(text("lbl_w1"), "1");
    // The counter itself has to restart too, or the next throw would continue the old numbering in
    // a list that looks empty.
    EXPECT_EQ(f->tisch().Spiel_Nr, 0);
}

TEST_F(VelmorWindow, TooHighAStakeIsRefusedWithoutAThrow) {
    // The credit is set to 0 after the window has opened. A chip can still be laid then; the
    // refusal comes with the throw.
    f->tisch().Kredit = 0;
    leftClick(button("cmd_MQ_1(1)"));
    leftClick(button("cmd_Wuerfeln"));
    EXPECT_EQ(text("lbl_oben"), "Einsatz zu hoch");
    // No number was drawn, which shows that the check comes before the dice and not after them.
    EXPECT_EQ(zufall.used(), 0u);
    EXPECT_EQ(text("lbl_w1"), "");
}

TEST_F(VelmorWindow, LosingEverythingSaysSoAndCountsNoThrow) {
    // Stake and credit are equal, so the lost throw leaves exactly 0. That ends the game, and the
    // throw enters neither the counter nor the list.
    f->tisch().Kredit = 10;
    leftClick(button("cmd_Tinn(1)"));
    throwDice(9, 8, 7);
    EXPECT_EQ(text("lbl_oben"), "Sie haben alles verspielt!");
    EXPECT_EQ(text("txt_Kredit"), "0");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    EXPECT_EQ(text("Txt_Wurf_7(1)"), "");
}

TEST_F(VelmorWindow, InputDuringTheAnimationStartsNothingButRepaintsGoOn) {
    leftClick(button("cmd_2W_10(1)"));
    zufall.pushGeordnet(9, 8, 7);
    // A second set is queued so that a throw started by mistake would find numbers and show up in
    // used() and Spiel_Nr.
    zufall.pushGeordnet(1, 1, 2);
    QString oben_nach_paint;
    // 0.25 s in, the name stands in the top label; a paint then puts the prompt back.
    const double start = uhr.now();
    // The callback runs while the click on the throw button below is still being handled. Each
    // input would leave a trace if it were accepted: a second throw, a stake of 20, an empty field
    // or a cleared list.
    uhr.at(start + 0.25, [&] {
        leftClick(button("cmd_Wuerfeln"));
        leftClick(button("cmd_2W_10(1)"));
        rightClick(button("cmd_2W_10(1)"));
        leftClick(button("cmd_loesch"));
        f->findChild<QAction*>("mnu_neu")->trigger();
        f->canvas().requestPaint();
    });
    // The paint is only requested in the first callback, so the label is read a little later, once
    // the handler has had its turn.
    uhr.at(start + 0.28, [&] { oben_nach_paint = text("lbl_oben"); });
    leftClick(button("cmd_Wuerfeln"));
    EXPECT_EQ(oben_nach_paint, "Machen Sie Ihr Spiel!") << "the paint handler ran meanwhile";
    EXPECT_EQ(zufall.used(), 3u) << "one throw only";
    EXPECT_EQ(f->tisch().Spiel_Nr, 1);
    // Field 0 is cmd_2W_10(1). It still holds its one chip, and the credit is down by exactly one
    // stake of 10.
    EXPECT_EQ(f->tisch().Feldeinsatz(0), 10);
    EXPECT_EQ(text("lbl_2W_10(1)"), "10");
    EXPECT_EQ(text("txt_Kredit"), "49990");
}

TEST_F(VelmorWindow, ThePaintPutsThePromptBack) {
    f->tisch().Kredit = 0;
    leftClick(button("cmd_MQ_1(1)"));
    leftClick(button("cmd_Wuerfeln"));
    ASSERT_EQ(text("lbl_oben"), "Einsatz zu hoch");
    f->canvas().requestPaint();
    // Lets the event loop run so that the requested paint is carried out before the label is read.
    QTest::qWait(20);
    EXPECT_EQ(text("lbl_oben"), "Machen Sie Ihr Spiel!");
    EXPECT_EQ(pixel(10700, 6950), QColor(0, 0, 0)) << "the emblem's base line";
}

// The focus jumped to the caption-less gag button after every throw, and the next Enter
// flashed it instead of throwing.
TEST_F(VelmorWindow, AfterACountedThrowTheFocusStaysSoEnterThrowsAgain) {
    f->activateWindow();
    // The application reports a focus widget only while one of its windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QPushButton* wurf = button("cmd_Wuerfeln");
    ASSERT_EQ(QApplication::focusWidget(), wurf);
    std::vector<Rgb> gag;
    f->animation().bei_knopffarbe = [&](QPushButton* b, Rgb c) {
        if (b->objectName() == "cmd_Gag") gag.push_back(c);
    };
    for (const auto& [w, n] : {std::pair{std::array{9, 8, 7}, 1}, {std::array{1, 1, 2}, 2}}) {
        zufall.pushGeordnet(w[0], w[1], w[2]);
        // The key goes to whatever holds the focus, as it would for a player. If the focus strayed
        // after the first throw, the second Enter would press another button and the count would
        // stay at 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f->tisch().Spiel_Nr, n);
        EXPECT_EQ(text("lbl_w3"), QString::number(w[2]));
        EXPECT_EQ(QApplication::focusWidget(), wurf) << "after throw " << n;
    }
    EXPECT_TRUE(gag.empty());
}

// The throw click leaves the focus on the throw button, and two right clicks follow, one on an
// empty field and one that takes a chip. Neither may move the focus, or Space would lay a chip in
// place of throwing.
TEST_F(VelmorWindow, ARightPressMovesNoFocusSoSpaceStillThrows) {
    leftClick(button("cmd_MQ_1(5)"));
    leftClick(button("cmd_MQ_1(5)"));
    throwDice(9, 8, 7);
    ASSERT_EQ(QApplication::focusWidget(), button("cmd_Wuerfeln"));
    rightClick(button("cmd_MQ_2(7)"));  // an empty field
    rightClick(button("cmd_MQ_1(5)"));  // 20 becomes 10
    EXPECT_EQ(QApplication::focusWidget(), button("cmd_Wuerfeln"));
    zufall.pushGeordnet(9, 8, 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f->tisch().Spiel_Nr, 2) << "Space did not throw";
    EXPECT_EQ(text("lbl_MQ_1(5)"), "10");
    // A left press still takes the focus, so Space lays a chip there.
    leftClick(button("cmd_MQ_1(3)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text("lbl_MQ_1(3)"), "20");
}

TEST_F(VelmorWindow, AThrowClickedDuringTheGagIsThrownNotDropped) {
    leftClick(button("cmd_MQ_1(9)"));
    throwDice(9, 8, 7);
    // The two moments fall into different stages of the gag. At both of them the click must be
    // kept and carried out before the gag click returns, with its three numbers used up and the
    // gag button back in its normal colour.
    for (const double nach : {0.05, 0.15}) {
        const int vorher = f->tisch().Spiel_Nr;
        zufall.pushGeordnet(1, 1, 2);
        const double start = uhr.now();
        uhr.at(start + nach, [&] { leftClick(button("cmd_Wuerfeln")); });
        leftClick(button("cmd_Gag"));
        EXPECT_EQ(f->tisch().Spiel_Nr, vorher + 1) << nach << " s into the gag";
        EXPECT_EQ(zufall.left(), 0u) << nach;
        EXPECT_EQ(text("lbl_w3"), "2") << nach;
        EXPECT_EQ(buttonColour(button("cmd_Gag")), rgb(128, 128, 255)) << nach;
    }
}

// Probes both sides of each edge, because a box that is one pixel too wide or too high looks right
// in its middle.
TEST_F(VelmorWindow, TableAndAreasEndAtTheirRightAndLowerEdges) {
    struct Rechteck {
        double links, oben, breite, hoehe;
        QColor farbe, umgebung;
    };
    const QColor tisch(128, 255, 255), filz(0, 128, 0);
    const Rechteck rechtecke[] = {
        {120, 120, 8415, 6015, tisch, filz},
        {360, 360, 3495, 735, QColor(255, 0, 255), tisch},
        {4800, 360, 3495, 735, QColor(255, 0, 255), tisch},
        {360, 1320, 2895, 2655, QColor(192, 0, 0), tisch},
        {3480, 1320, 1695, 2655, QColor(0, 0, 0), tisch},
        {5400, 1320, 2895, 2655, QColor(128, 0, 0), tisch},
        {360, 4200, 7935, 735, QColor(255, 255, 0), tisch},
        {360, 5160, 7935, 735, QColor(64, 0, 64), tisch},
    };
    const QImage& img = f->canvas().image();
    const auto bei = [&](int x, int y) {
        return img.pixelColor(QPoint(x, y) * img.devicePixelRatio());
    };
    for (const Rechteck& r : rechtecke) {
        // In pixels: the first column and row of the box, and the first ones past it.
        const int x0 = px(r.links), y0 = px(r.oben);
        // The end is converted as a sum, not as position plus converted size, so rounding cannot
        // shift the edge. Column x1 is the first one outside, hence x1 - 1 must still have the
        // colour of the box.
        const int x1 = px(r.links + r.breite), y1 = px(r.oben + r.hoehe);
        const int xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
        EXPECT_EQ(bei(x0, ym), r.farbe) << r.links << "," << r.oben;
        EXPECT_EQ(bei(x1 - 1, ym), r.farbe) << r.links << "," << r.oben;
        EXPECT_EQ(bei(x1, ym), r.umgebung) << r.links << "," << r.oben << ": too wide";
        EXPECT_EQ(bei(xm, y0), r.farbe) << r.links << "," << r.oben;
        EXPECT_EQ(bei(xm, y1 - 1), r.farbe) << r.links << "," << r.oben;
        EXPECT_EQ(bei(xm, y1), r.umgebung) << r.links << "," << r.oben << ": too high";
    }
}

TEST_F(VelmorWindow, ANewGameRestoresCreditAndEmptiesTheListButKeepsTheDice) {
    leftClick(button("cmd_MQ_1(9)"));
    // The 9 wins 30, so the credit stands at 50020 and its return to 50000 is visible.
    throwDice(9, 8, 7);
    f->findChild<QAction*>("mnu_neu")->trigger();
    EXPECT_EQ(text("txt_Kredit"), "50000");
    EXPECT_EQ(text("lbl_MQ_1(9)"), "");
    EXPECT_EQ(text("txt_Spiel_Nr"), "");
    EXPECT_EQ(text("Txt_Wurf_7(1)"), "");
    EXPECT_EQ(text("lbl_w1"), "9");
    EXPECT_EQ(f->tisch().Einsatz, 0);
}

TEST_F(VelmorWindow, ABackgroundClickHidesTheSideWindowsAFieldClickDoesNot) {
    const char* menues[] = {"mnu_Regeln", "mnu_brk", "mnu_Erwartungswerte", "mnu_Velmor"};
    for (const char* m : menues) f->findChild<QAction*>(m)->trigger();
    // Reads the four windows afresh at each call, in the order of the menu commands above.
    const auto sichtbar = [&] {
        return std::vector<bool>{f->regeln().get().isVisible(), f->brk().get().isVisible(),
                                 f->erwart().get().isVisible(), f->werbung().get().isVisible()};
    };
    EXPECT_EQ(sichtbar(), std::vector<bool>(4, true));
    EXPECT_TRUE(f->regeln().get().txt_Regeln()->toPlainText().contains(
        "Der maximale Einsatz auf einem Feld beträgt 90 Euro."));
    EXPECT_EQ(f->brk().get().windowTitle(), "Die Brenk'schen Würfel");
    leftClick(button("cmd_MQ_1(4)"));
    EXPECT_EQ(sichtbar(), std::vector<bool>(4, true));
    // The point (200, 200) is bare table, so the click reaches the canvas and not a button.
    QTest::mouseClick(&f->canvas(), Qt::LeftButton, {}, unitPoint(200, 200));
    EXPECT_EQ(sichtbar(), std::vector<bool>(4, false));
}

// Runs the main loop until the program ends, at most a few seconds.
int bis_zum_ende(const std::function<void()>& ausloeser) {
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    notbremse.start(5000);
    QTimer::singleShot(0, ausloeser);
    return QApplication::exec();
}

TEST_F(VelmorWindow, TheExitCommandClosesEveryWindowAndEndsTheProgram) {
    f->findChild<QAction*>("mnu_Erwartungswerte")->trigger();
    f->findChild<QAction*>("mnu_Regeln")->trigger();
    // With two side windows open, the exit must close them as well, and 0 shows that the loop
    // ended without the timer.
    EXPECT_EQ(bis_zum_ende([&] { f->findChild<QAction*>("mnu_Beenden")->trigger(); }), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->erwart().get().isVisible());
    EXPECT_FALSE(f->regeln().get().isVisible());
}

TEST_F(VelmorWindow, ClosingTheTableEndsTheProgramRatherThanHidingIt) {
    f->findChild<QAction*>("mnu_Velmor")->trigger();
    // The open side window must not keep the program running once the table is closed.
    EXPECT_EQ(bis_zum_ende([&] { f->close(); }), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->werbung().get().isVisible());
}

// ---- keyboard and assistive technology --------------------------------------------------

TEST_F(VelmorWindow, EveryControlIsNamedAndAFieldsDescriptionSaysItsStake) {
    // The side windows are opened first, since the controls of the rules window are checked as
    // well.
    for (const char* m : {"mnu_Regeln", "mnu_brk", "mnu_Erwartungswerte", "mnu_Velmor"})
        find<QAction>(m)->trigger();
    expectEveryControlNamed(*f, "frm_Velmor");
    expectEveryControlNamed(*f->regeln().get().client(), "frm_Regeln");
    EXPECT_EQ(find("txt_Kredit")->accessibleName(), "Kredit");
    EXPECT_EQ(find("txt_Einsatz")->accessibleName(), "Einsatz");
    EXPECT_EQ(button("cmd_MQ_1(5)")->accessibleName(), "Ein Würfel = 5: Gewinn = 3 * Einsatz");
    EXPECT_EQ(button("cmd_loesch")->accessibleName(), "Einsätze löschen");
    QPushButton* feld = button("cmd_Tinn(2)");
    EXPECT_EQ(feld->accessibleDescription(), "kein Einsatz");
    leftClick(feld);
    leftClick(feld);
    // The description has to follow each way of changing a stake: laying a chip, taking one back
    // and clearing the table.
    EXPECT_EQ(feld->accessibleDescription(), "Einsatz 20 Euro");
    rightClick(feld);
    EXPECT_EQ(feld->accessibleDescription(), "Einsatz 10 Euro");
    leftClick(button("cmd_loesch"));
    EXPECT_EQ(feld->accessibleDescription(), "kein Einsatz");
}

// With the focus on the first field, Enter at start laid a chip nobody asked for.
TEST_F(VelmorWindow, AtStartTheFocusIsOnTheThrowButtonSoEnterThrows) {
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_EQ(QApplication::focusWidget(), button("cmd_Wuerfeln"));
    zufall.pushGeordnet(5, 4, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f->tisch().Spiel_Nr, 1);
    // The throw counts even with nothing staked, and a total of 0 shows that Enter laid no chip.
    EXPECT_EQ(f->tisch().Einsatz, 0);
}

TEST_F(VelmorWindow, TabWalksTheTableInReadingOrder) {
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    button("cmd_2W_10(1)")->setFocus();
    // Rows run across the whole table: the first row of the left grid, then cmd_3W(1), then the
    // first row of the right grid, before the second row begins.
    const char* const reihenfolge[] = {
        "cmd_2W_10(2)", "cmd_Gag",     "cmd_2W_5(1)", "cmd_2W_5(2)", "cmd_MQ_1(6)",
        "cmd_MQ_1(7)",  "cmd_MQ_1(2)", "cmd_3W(1)",   "cmd_MQ_2(6)", "cmd_MQ_2(7)",
        "cmd_MQ_2(2)",  "cmd_MQ_1(1)", "cmd_MQ_1(5)", "cmd_MQ_1(9)", "cmd_3W(2)",
    };
    for (const char* name : reihenfolge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    // The last field leads on to the throw button and then to the clear button.
    button("cmd_Tinn(3)")->setFocus();
    for (const char* name : {"cmd_Wuerfeln", "cmd_loesch"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
}

TEST_F(VelmorWindow, DeleteOrBackspaceOnAFocusedFieldTakesAChipBack) {
    QPushButton* feld = button("cmd_MQ_2(5)");
    // Three chips make 30. Delete leaves 20, Backspace 10 and Delete 0, so both keys take one chip
    // at a time.
    for (int i = 0; i < 3; ++i) leftClick(feld);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(text("lbl_MQ_2(5)"), "20");
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(text("lbl_MQ_2(5)"), "");
    EXPECT_EQ(text("txt_Einsatz"), "0");
    EXPECT_EQ(buttonColour(feld), buttonFace());
}

TEST_F(VelmorWindow, EscapeClosesASideWindowButNotTheTable) {
    for (const char* m : {"mnu_Regeln", "mnu_brk", "mnu_Erwartungswerte", "mnu_Velmor"})
        find<QAction>(m)->trigger();
    std::vector<Form*> seiten{&f->regeln().get(), &f->brk().get(), &f->erwart().get(),
                              &f->werbung().get()};
    for (Form* s : seiten) {
        ASSERT_TRUE(s->isVisible());
        // In the rules window the key goes to its text box, which lets Escape pass.
        QWidget* ziel = s->findChild<QPlainTextEdit*>();
        if (!ziel) ziel = s;
        QTest::keyClick(ziel, Qt::Key_Escape);
        EXPECT_FALSE(s->isVisible()) << s->objectName().toStdString();
    }
    // On the table itself Escape does nothing, because closing it would end the program.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
}

}  // namespace

/*
 * Tests what a table window is made of: the animation of the dice and winning fields, the drawing
 * on the canvas, the money, list and scale controls, and the focus after a right press.
 * Tischflaeche sets up a shown form with the labels an animation needs, and its tests read pixels,
 * texts and fake clock times. Steuerelemente offers just a shown form for tests of single
 * controls. The last test opens the real Varnelle and Velmor windows and works them by mouse.
 * Positions are given in the form's units and converted to pixels for comparison.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "canvas.h"
#include "clock.h"
#include "controls.h"
#include "frm_Varnelle.h"
#include "frm_Velmor.h"
#include "scripted_random.h"
#include "tischfenster.h"
#include "units.h"
#include "varnelle_tischbild.h"
#include "velmor_tischbild.h"

using namespace kit;
using varnelle::Varnelle_Diagramm;
using velmor::Velmor_Diagramm;

namespace {

// These names refer to the programs' own tables, so the tests below check the real positions and
// colours and not copies of them.
constexpr const Geldparameter& Varnelle_Geld = varnelle::Varnelle_Bild.geld;
constexpr const Emblemplatz& Velmor_Emblem = velmor::Velmor_Bild.emblem;
constexpr const Geldparameter& Velmor_Geld = velmor::Velmor_Bild.geld;
constexpr const Listenparameter& Velmor_Liste = velmor::Velmor_Bild.liste;
constexpr const Wuerfelbild& Velmor_Wuerfel = velmor::Velmor_Bild.wuerfel;

// The form's background, which a test reads back between the pips of a die.
constexpr Rgb filz = rgb(0, 128, 0);

// A table's drawing area with the dice's labels; its animation waits on a fake clock, so the
// times a test reads are exact.
struct Tischflaeche : ::testing::Test {
    FakeClock uhr;
    std::unique_ptr<Form> form;
    Canvas* bild = nullptr;
    QLabel* oben = nullptr;
    // Index k belongs to die k + 1, as the label names lbl_w1 to lbl_w3 show.
    std::array<QLabel*, 3> werte{};

    void SetUp() override {
        form = std::make_unique<Form>();
        form->setClientSize(11250, 7305);
        form->setBackground(filz);
        bild = &form->canvas();
        oben = makeTischlabel(form->client(), "lbl_oben", "", 8760, 240, 2295, 975, filz,
                              rgb(0, 0, 0));
        for (int k = 0; k < 3; ++k)
            werte[static_cast<std::size_t>(k)] =
                makeTischlabel(form->client(), QStringLiteral("lbl_w%1").arg(k + 1), "",
                               8880 + 840 * k, 4080, 375, 615, filz, rgb(0, 0, 0));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Clearing comes after the window has appeared, so that nothing painted while it was being
        // shown is left in the picture the tests compare.
        bild->clear();
    }
    // The canvas and the labels are children of the form and go with it, so the plain pointers
    // above must not be used after this.
    void TearDown() override { form.reset(); }

    // The animation works on the fixture's canvas, labels and clock, so it must not outlive the
    // test. The factor scales its waits, with 1 leaving them as they are.
    Wurfanimation animation(double zeitfaktor = 1) {
        return Wurfanimation(*bild, werte, oben, {Velmor_Wuerfel, "Velmor", zeitfaktor}, uhr);
    }
    // The stored image is measured in device pixels. On a screen with a ratio of 2 it has twice as
    // many pixels each way, so the converted point is scaled before it is looked up.
    QColor pixel(double x, double y) const {
        return bild->image().pixelColor(unitPoint(x, y) * bild->image().devicePixelRatio());
    }
};

// The second throw is drawn alone first and kept as the reference. The first throw has 25 pips and
// the second only 4, so pips left over from an incomplete wipe would show as a difference.
TEST_F(Tischflaeche, NewDicePicturesReplaceTheOldOnesWithoutLeavingPips) {
    Wurfanimation a = animation();
    const Wurf erster = Wurf::geordnet(9, 8, 8), zweiter = Wurf::geordnet(1, 1, 2);
    a.wuerfel_zeigen(Wurf{}, zweiter);
    const QImage nur_zweiter = bild->image().copy();
    bild->clear();
    a.wuerfel_zeigen(Wurf{}, erster);
    // Makes sure the two throws look different at all; otherwise the comparison at the end would
    // pass even if nothing were drawn.
    EXPECT_NE(bild->image(), nur_zweiter);
    a.wuerfel_zeigen(erster, zweiter);
    EXPECT_EQ(bild->image(), nur_zweiter) << "the wipe leaves no trace of the first throw";
}

TEST_F(Tischflaeche, EachDieIsDrawnInItsColourAtItsPlaceAndItsValueShown) {
    Wurfanimation a = animation();
    a.wuerfel_zeigen(Wurf{}, Wurf::geordnet(1, 1, 2));
    // The centre pip of a one stands at 25 grid steps of 20 from the origin.
    EXPECT_EQ(pixel(8550 + 500, 4500 + 500), QColor(0, 0, 255));
    EXPECT_EQ(pixel(9380 + 500, 4500 + 500), QColor(255, 0, 0));
    EXPECT_EQ(pixel(10210 + 400, 4500 + 400), QColor(0, 0, 0));  // first pip of a two
    // A two has no pip in the centre, so the background must show there.
    EXPECT_EQ(pixel(10210 + 500, 4500 + 500), QColor(0, 128, 0));
    const QString texte[3] = {"1", "1", "2"};
    const QColor farben[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 0)};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(werte[k]->text(), texte[k]);
        EXPECT_EQ(werte[k]->palette().color(QPalette::WindowText), farben[k]);
    }
}

// Each winner goes through three colours, 0.1 s apart. There is no wait after the last one, so the
// second field starts at 0.2 s, the moment the first gets its final colour. That is why 0.2 stands
// twice among the expected times.
TEST_F(Tischflaeche, WinningFieldsFlashOneAfterTheOtherAndEndInTheCallersColour) {
    QPushButton* b1 = makeFlatButton(form->client(), "a", "", 720, 480, 1215, 495);
    QPushButton* b2 = makeFlatButton(form->client(), "b", "", 2280, 480, 1215, 495);
    Wurfanimation a = animation();
    struct Schritt {
        QPushButton* knopf;
        Rgb farbe;
        double zeit;
    };
    std::vector<Schritt> schritte;
    // Records the button, the colour and the clock at each change, because afterwards the buttons
    // show only their last colour.
    a.bei_knopffarbe = [&](QPushButton* k, Rgb c) { schritte.push_back({k, c, uhr.now()}); };
    const std::vector<Gewinnfeld> gewinner{{7, 30}, {3, 100}};
    const Rgb ende = rgb(149, 0, 149);
    // The animation knows only field numbers. The first function turns a number into its button,
    // here 7 into b1 and 3 into b2, and the second gives the colour the field is left in.
    a.felder_blinken(
        gewinner, [&](int feld) { return feld == 7 ? b1 : b2; }, [&](int) { return ende; });
    ASSERT_EQ(schritte.size(), 6u);
    const Rgb folge[3] = {rgb(200, 0, 200), rgb(255, 255, 0), ende};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(schritte[i].knopf, i < 3 ? b1 : b2) << i;
        EXPECT_EQ(schritte[i].farbe, folge[i % 3]) << i;
    }
    const double zeiten[6] = {0, 0.1, 0.2, 0.2, 0.3, 0.4};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(schritte[i].zeit, zeiten[i], 1e-9) << i;
    EXPECT_EQ(buttonColour(b1), ende);
    EXPECT_EQ(buttonColour(b2), ende);
}

// Name and empty text take turns three times, at 0 to 0.5 s, and the prompt follows at 0.6 s. That
// makes seven texts, of which the even places among the first six hold the name.
TEST_F(Tischflaeche, TheNameBlinksThreeTimesEachCycleTimedFromItsStartThenThePrompt) {
    Wurfanimation a = animation();
    std::vector<std::pair<QString, double>> texte;
    a.bei_oben = [&](const QString& t) { texte.emplace_back(t, uhr.now()); };
    a.name_blinken();
    ASSERT_EQ(texte.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(texte[i].first, i % 2 == 0 ? QString("Velmor") : QString()) << i;
    EXPECT_EQ(texte[6].first, Aufforderung());
    EXPECT_EQ(oben->text(), Aufforderung());
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(texte[i].second, 0.1 * static_cast<double>(i), 1e-9) << i;
}

TEST_F(Tischflaeche, ATimeScaleShortensTheWaits) {
    Wurfanimation a = animation(0.05);
    a.name_blinken();
    EXPECT_EQ(oben->text(), Aufforderung());
    EXPECT_NEAR(uhr.now(), 0.6 * 0.05, 1e-9) << "six steps of 0.1 s, each scaled";
}

TEST_F(Tischflaeche, ChangingControlsOnTheTableIsNotTakenForAnUncovering) {
    QPushButton* b = makeFlatButton(form->client(), "a", "", 720, 480, 1215, 495);
    Geldanzeige geld(form->client(), Velmor_Geld);
    Wurflistenanzeige liste(form->client(), Velmor_Liste);
    // Widgets added to a parent that is already visible stay hidden until they are shown, and
    // hidden ones could not cause a repaint of the table.
    for (QWidget* w : form->client()->findChildren<QWidget*>()) w->show();
    // This wait stands before the spy is created, so that paints caused by showing the controls do
    // not count. The second wait gives paints caused by the changes time to arrive before the
    // count is read.
    systemClock().waitFor(0.05);
    QSignalSpy paints(bild, &Canvas::paintRequested);
    oben->setText("Velmor");
    setButtonColour(b, rgb(200, 0, 200));
    geld.zeigen(Geldanzeige::Kredit, 50000);
    liste.eintragen(1, Wurf::geordnet(1, 1, 2));
    werte[0]->setText("1");
    systemClock().waitFor(0.05);
    EXPECT_EQ(paints.count(), 0) << "a repaint would put the prompt back in the middle of a throw";
}

TEST_F(Tischflaeche, RepaintPutsThePromptBackAndDrawsTheEmblem) {
    // Any text other than the prompt will do here: it proves that tisch_malen sets the prompt
    // again.
    oben->setText("Sie haben alles verspielt!");
    tisch_malen(oben, *bild, Velmor_Emblem);
    EXPECT_EQ(oben->text(), Aufforderung());
    // The emblem's base line runs at y = 6950 from x 10353.6 to 11046.4.
    EXPECT_EQ(pixel(10700, 6950), QColor(0, 0, 0));
}

struct Steuerelemente : ::testing::Test {
    std::unique_ptr<Form> form = std::make_unique<Form>();
    void SetUp() override {
        form->setClientSize(11250, 7305);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }
};

// The right button must give one rightPressed and no click. After the left click the count is 1,
// and Return and Space add one each to make 3.
TEST_F(Steuerelemente, RightPressReportsWithoutAClickAndEnterClicks) {
    FlatButton* b = makeFlatButton(form->client(), "k", "x", 720, 480, 1215, 495);
    b->show();
    QSignalSpy rechts(b, &FlatButton::rightPressed);
    QSignalSpy klicks(b, &QPushButton::clicked);
    QTest::mousePress(b, Qt::RightButton);
    QTest::mouseRelease(b, Qt::RightButton);
    EXPECT_EQ(rechts.count(), 1);
    EXPECT_EQ(klicks.count(), 0);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(klicks.count(), 1);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(klicks.count(), 3);
}

TEST_F(Steuerelemente, MoneyBoxesAreNamedRightAlignedDisplaysThatTakeNoFocus) {
    Geldanzeige geld(form->client(), Varnelle_Geld);
    // One name serves three purposes: it completes the names of the box and of its label, and it
    // is the label's text.
    for (const char* name : {"Einsatz", "Gewinn", "Kredit"}) {
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("txt_%1").arg(name));
        auto* label = form->findChild<QLabel*>(QStringLiteral("lbl_%1").arg(name));
        ASSERT_TRUE(box && label) << name;
        EXPECT_EQ(label->text(), name);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(box->alignment() & Qt::AlignRight);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(128, 128, 128));
    }
    // A large amount must appear in plain digits, without separators.
    geld.zeigen(Geldanzeige::Kredit, 1000000);
    EXPECT_EQ(geld.box(Geldanzeige::Kredit)->text(), "1000000");
    geld.leeren(Geldanzeige::Gewinn);
    EXPECT_EQ(geld.box(Geldanzeige::Gewinn)->text(), "");
    EXPECT_EQ(geld.box(Geldanzeige::Einsatz)->geometry(), unitRect(2160, 6720, 1575, 330));
}

// The list fills from the bottom: the first throw goes into row 7, the second into row 6. The
// marking colour leaves row 7 when the second throw comes in, though the first throw was marked
// there. Clearing must take away the number, the values and the colour.
TEST_F(Steuerelemente, ListBoxesShowTheListMarkedRowsIn200_100_200) {
    Wurflistenanzeige anzeige(form->client(), Velmor_Liste);
    auto* box = form->findChild<QLineEdit*>("Txt_Wurf_7(3)");
    ASSERT_EQ(box, anzeige.box(7, 3));
    // Row 7 lies six row steps of 360 below the first, at 1560 + 2160 = 3720.
    EXPECT_EQ(box->geometry(), unitRect(10680, 1560 + 6 * 360, 255, 285));
    anzeige.eintragen(1, Wurf::geordnet(1, 4, 2));
    EXPECT_EQ(anzeige.spiel_nr()->text(), "1");
    EXPECT_EQ(anzeige.box(7, 2)->text(), "4");
    EXPECT_EQ(anzeige.box(7, 2)->palette().color(QPalette::Base), QColor(200, 100, 200));
    anzeige.eintragen(2, Wurf::geordnet(9, 8, 7));
    EXPECT_EQ(anzeige.box(7, 2)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(anzeige.box(6, 1)->text(), "9");
    anzeige.leeren();
    EXPECT_EQ(anzeige.spiel_nr()->text(), "");
    EXPECT_EQ(anzeige.box(6, 1)->text(), "");
    EXPECT_EQ(anzeige.box(6, 1)->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// erstes is the position of the digit 1 in the text and schritt the distance to the next digit. In
// Varnelle's text the 1 stands at position 2 and the digits are 2 apart, so the 3 is at 2 + 2 * 2
// = 6.
struct Skalafall {
    const char* text;
    const Diagrammparameter* p;
    double links;
    int erstes, schritt;
};

TEST_F(Steuerelemente, ScaleDigitsStandUnderTheirBars) {
    const Skalafall faelle[] = {
        {"123456789", &Velmor_Diagramm, 8760, 0, 1},
        {"  1 2 3 4 5 6 7 8 9", &Varnelle_Diagramm, 240, 2, 2},
    };
    for (const Skalafall& f : faelle) {
        SCOPED_TRACE(f.text);
        QLabel* l = makeLabel(form->client(), "lbl_scala", f.text, f.links, 3840, 1335, 255);
        // The font size is set before the scale is aligned, because the widths of the digits
        // depend on it.
        setFontSize(l, 7);
        const Wurfdiagramm d(*f.p);
        skala_ausrichten(l, f.links, d, f.erstes, f.schritt);
        const QFontMetricsF fm(l->font());
        for (int v = 1; v <= 9; ++v) {
            const int i = f.erstes + (v - 1) * f.schritt;
            // The middle of a digit is the label's indent, plus the width of the text before the
            // digit, plus half the digit's own width. With the label's left edge added, it may lie
            // up to 1.6 pixels from the bar.
            const double mitte = l->indent() + fm.horizontalAdvance(QString(f.text).left(i)) +
                                 fm.horizontalAdvance(QString(f.text).mid(i, 1)) / 2;
            EXPECT_NEAR(px(f.links) + mitte, d.balken_x(v) / unitsPerPixel, 1.6) << v;
        }
        // Removed at once, so that the next case does not find a second label of the same name on
        // the form.
        delete l;
    }
}

// Where a right press leaves the focus. Taking a chip back moves it only where a table hands
// the focus to the throw button (Varnelle), and there only when the field is emptied: a field
// that keeps chips, or one that had none, leaves it where the player put it.
struct Fokusfall {
    const char* tisch;
    // A function and not a finished window, since the window needs the random source and the clock
    // that the test creates anew for each case.
    std::function<std::unique_ptr<Tischfenster>(RandomSource&, Clock&)> oeffnen;
    const char* feld;
    const char* anderes_feld;  // empty
    const char* loeschen;
    bool geleert_zum_wurf;
};

TEST(Tischfokus, ARightPressMovesTheFocusOnlyWhenItEmptiesAFieldThatHandsItOn) {
    const Fokusfall faelle[] = {
        {"Varnelle",
         [](RandomSource& z, Clock& u) { return std::make_unique<varnelle::frm_Varnelle>(z, u); },
         "cmd_Feld(3)", "cmd_Feld(30)", "cmd_Loesch", true},
        {"Velmor",
         [](RandomSource& z, Clock& u) { return std::make_unique<velmor::frm_Velmor>(z, u); },
         "cmd_MQ_1(5)", "cmd_MQ_2(7)", "cmd_loesch", false},
    };
    for (const Fokusfall& f : faelle) {
        SCOPED_TRACE(f.tisch);
        // Declared before the window, so that both are destroyed after it and it can use them to
        // its end.
        ScriptedRandom zufall;
        FakeClock uhr;
        std::unique_ptr<Tischfenster> t = f.oeffnen(zufall, uhr);
        t->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.get()));
        auto* feld = t->findChild<QPushButton*>(f.feld);
        auto* leer = t->findChild<QPushButton*>(f.anderes_feld);
        auto* loeschen = t->findChild<QPushButton*>(f.loeschen);
        auto* wurf = t->findChild<QPushButton*>("cmd_Wuerfeln");
        ASSERT_TRUE(feld && leer && loeschen && wurf);
        // Two clicks stake 20. The first right press leaves 10 on the field and the second leaves
        // 0, which gives the two cases of a field that keeps a chip and one that is emptied.
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::mouseClick(feld, Qt::LeftButton);

        // Puts the focus on a button that is neither the field nor the throw button, so that a
        // move can be seen. The steps below run in this order because the focus has to stay here
        // until the field is emptied.
        loeschen->setFocus();
        QTest::mouseClick(leer, Qt::RightButton);
        EXPECT_EQ(t->focusWidget(), loeschen) << "a field with no chips";
        QTest::mouseClick(feld, Qt::RightButton);
        EXPECT_EQ(t->tisch().Einsatz, 10);
        EXPECT_EQ(t->focusWidget(), loeschen) << "a field that keeps a chip";
        QTest::mouseClick(feld, Qt::RightButton);
        EXPECT_EQ(t->tisch().Einsatz, 0);
        EXPECT_EQ(t->focusWidget(), f.geleert_zum_wurf ? wurf : loeschen) << "the field emptied";
    }
}

}  // namespace

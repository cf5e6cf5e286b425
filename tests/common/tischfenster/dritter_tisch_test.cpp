/*
 * Puts together a small table window from parameters and rules defined here and plays one throw on
 * it. DreiFelder decides which fields win, the constants give the layout, and frm_Dritter adds its
 * three field buttons before it starts the window. The test clicks a stake and the throw button,
 * with the dice set beforehand, and reads the results from the controls by name. Meanwhile merken
 * collects Qt's warnings in meldungen, which must still be empty once the window is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "clock.h"
#include "scripted_random.h"
#include "tischfenster.h"

using namespace kit;

namespace {

// A table of three fields, one for each die: a field wins when its die shows a 9.
class DreiFelder final : public Tischregeln {
  public:
    // This number has to agree with the loop in auswerten and with the buttons frm_Dritter makes.
    int feldanzahl() const override { return 3; }
    // Fields count from 0 and dice from 1, so field k looks at die k + 1. A stake of 10 on field 1
    // with a 9 on the second die adds {1, 20}. Winners are appended; the list is not cleared here.
    void auswerten(const Wurf& wurf, std::span<const std::int16_t> einsaetze,
                   std::vector<Gewinnfeld>& gewinner) const override {
        for (int k = 0; k < 3; ++k)
            if (einsaetze[static_cast<std::size_t>(k)] > 0 && wurf.Zahl(k + 1) == 9)
                gewinner.push_back({k, 2 * einsaetze[static_cast<std::size_t>(k)]});
    }
};

constexpr Rgb Tuch = rgb(0, 64, 0);

constexpr MenuEntry Menue[] = {
    {"mnu_Spiel", {"&Spiel", {}}, nullptr, Command::submenu},
    standard(Command::newGame, "mnu_Spiel"),
    standard(Command::quit, "mnu_Spiel"),
};

// Fourteen steps of 100 make a bar 1400 units high, which from its base at 3000 ends at 1600, just
// short of the axis end at 1500.
constexpr Diagrammparameter Diagramm{
    .achsenfarbe = Weiss,
    .waagrechte_achse = {200, 3000, 1600, 3000},
    .senkrechte_achse = {200, 3000, 200, 1500},
    .marken_laenge = 50,
    .marken_abstand = 100,
    .marken_x = 200,
    .gitter_jede = 5,
    .gitter_x1 = 200,
    .balken_x0 = 200,
    .balken_dx = 140,
    .balken_y0 = 3000,
    .balken_hoehe = 100,
    .balkenfarbe = [](int) { return Gelb; },
    .hoechstzahl = 14,
    .wisch_y0 = 3000,
    .wisch_hoehe = 100,
    .neu_y1 = 3000,
    .neu_y2 = 1500,
};

// The money boxes start at 2000, 3700 and 5400, the same columns as the field buttons made in
// frm_Dritter.
constexpr Tischbild Bild{
    .wuerfel = {{true, 15, 30}, {200, 700, 1200}, 3300, {Blau, Rot, Weiss}},
    .geld = {.felder = {{
                 {2000, 3600, 1500, 240, 2000, 3840, 1500, 345},
                 {3700, 3600, 1500, 240, 3700, 3840, 1500, 345},
                 {5400, 3600, 1500, 240, 5400, 3840, 1500, 345},
             }},
             .label_hintergrund = Tuch,
             .label_schrift = Weiss,
             .label_punkte = 8.25,
             .box_hintergrund = Weiss,
             .box_schrift = Schwarz,
             .box_punkte = 12,
             .box_fett = false},
    .liste = {3, "txt_Wurf_", {5400, 5880, 6360}, 1500, 360, 375, 285, 5400, 1100, 1335, 285},
    .emblem = {Emblemvariante{}, 7000, 4000, 150, Weiss},
};

const Tischsteuerung Steuerung{
    .wuerfeln = {"cmd_Wuerfeln", "Würfeln", 5400, 2800, 1335, 495},
    .loeschen = {"cmd_Loesch", "Löschen", 5400, 3400, 1335, 375, Gruen},
    .oben = {5400, 300, 1335, 495, Tuch, Weiss, 8},
    .werte = {200, 4300, 375, 375, Tuch, Weiss, 12},
    .werte_abstand = 500,
    .skala = {200, 3100, 1400, 255, Tuch, Weiss, 8},
    .skalatext = "123456789",
};

const Infobeschreibung Info{};
const Spielbeschreibung Spiel{
    {"org.brenkgames.Dritter", "Dritter", {{0, 64, 0}, {255, 255, 255}, {0, 0, 0}, 3}},
    nullptr,
    &Info};

// Stands below its parts because not all of them are constexpr, and objects in one file are
// initialized in the order of their definitions.
const Tischparameter Dritter_Tisch{
    .name = "frm_Dritter",
    .titel = "Dritter",
    .breite = 7500,
    .hoehe = 4800,
    .hintergrund = Tuch,
    .spiel = Spiel,
    .menue = Menue,
    .bild = Bild,
    .diagramm = Diagramm,
    .steuerung = Steuerung,
    .endfarbe = [](int) { return Grau; },
    .regeln = "Dritter:",
    .regeltext = [](std::string_view text) { return std::string(text) + "\r\n"; },
};

const DreiFelder Regeln;

// All it adds to the kit: its fields, and how a field shows its stake.
class frm_Dritter final : public Tischfenster {
  public:
    // The buttons are made first and starten comes last. By then the base constructor has
    // returned, so a call of feld_zeigen reaches the override below, which it could not do from
    // inside the base constructor.
    frm_Dritter(RandomSource& zufall, Clock& uhr)
        : Tischfenster(Dritter_Tisch, Regeln, zufall, uhr) {
        for (int k = 0; k < 3; ++k)
            feld_anlegen(k, QStringLiteral("cmd_Feld(%1)").arg(k), QString(), 2000 + 1700 * k, 600,
                         1500, 495);
        starten();
    }

  protected:
    void feld_zeigen(int nr) override {
        const int e = tisch().Feldeinsatz(nr);
        feld(nr)->setText(e > 0 ? QString::number(e) : QString());
    }
};

// Global because a Qt message handler is a plain function and cannot carry an object of its own.
std::vector<std::string> meldungen;

void merken(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) meldungen.push_back(text.toStdString());
}

// A table had to make the throw button, the labels and the scale itself before starting, and
// name two side windows: one that forgot the scale crashed at its first counted throw, one
// without side windows warned of a connection to nothing.
TEST(DritterTisch, ATableMadeFromItsParametersStartsQuietlyAndCountsAThrow) {
    meldungen.clear();
    // Installed before the window exists and put back after its block has ended, so warnings from
    // construction and destruction count too.
    const QtMessageHandler vorher = qInstallMessageHandler(merken);
    ScriptedRandom zufall;
    FakeClock uhr;
    {
        frm_Dritter t(zufall, uhr);
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        // Without an active window QApplication::focusWidget returns null.
        QApplication::setActiveWindow(&t);
        EXPECT_EQ(QApplication::focusWidget(), t.findChild<QPushButton*>("cmd_Wuerfeln"));

        auto* feld = t.findChild<QPushButton*>("cmd_Feld(1)");
        ASSERT_NE(feld, nullptr);
        QTest::mouseClick(feld, Qt::LeftButton);
        EXPECT_EQ(feld->text(), "10");
        // Only the second die shows a 9, so field 1 with its stake of 10 wins 20 and the diagram
        // counts a single 9.
        zufall.pushGeordnet(5, 9, 3);
        QTest::mouseClick(t.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);

        EXPECT_EQ(t.tisch().Spiel_Nr, 1);
        EXPECT_EQ(t.findChild<QLabel*>("lbl_scala")->text(), "123456789");
        EXPECT_EQ(t.findChild<QLabel*>("lbl_w2")->text(), "9");
        EXPECT_EQ(t.findChild<QLineEdit*>("txt_Gewinn")->text(), "20");
        EXPECT_EQ(t.findChild<QLineEdit*>("txt_Spiel_Nr")->text(), "1");
        EXPECT_EQ(t.wurfliste().box(3, 2)->text(), "9");
        EXPECT_EQ(t.diagramm().Haeufigkeit(9), 1);
        // A click on the free table hides side windows; there are none to hide.
        QTest::mouseClick(&t.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    qInstallMessageHandler(vorher);
    // Comparing with an empty list, and not just its size, prints the collected messages when the
    // check fails.
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

}  // namespace

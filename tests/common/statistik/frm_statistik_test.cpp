/*
 * Opens the statistics window for the layouts of several games and checks what it shows, where its
 * controls stand, what clearing writes and how it follows language changes and repaints. The
 * fixture owns the game state and a temporary directory; the window works on that same state, so a
 * test may change counts after opening and expect the next show or paint to pick them up. Counts
 * are read from the labels, the chart from the pixels of its image. The default locale has to be
 * set before a window is opened, because the share's decimal sign comes from it.
 */
#include <gtest/gtest.h>
#include <functional>

#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

#include "alle_layouts.h"
#include "alle_spiele.h"
#include "canvas.h"
#include "common/regeln/text.h"
#include "common/toolkit/qtext.h"
#include "frm_Statistik.h"
#include "statistik_datei.h"
#include "statistik_diagramm.h"
#include "texts_fit.h"
#include "two_languages.h"
#include "units.h"

using namespace kit;

namespace {

// The chart's background, which stands for "no bar here" in the pixel checks.
const QColor bildfarbe(128, 255, 255);

QByteArray datei_inhalt(const Statistiklayout& p, const QString& verzeichnis) {
    QFile f(statistikpfad(p, verzeichnis));
    // A file that cannot be opened gives a marker text instead of empty bytes, so a comparison can
    // tell it from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct StatistikFixture : ::testing::Test {
    QTemporaryDir dir;
    Spielstand stand;
    // Declared after dir and stand and therefore destroyed before them, since the window works on
    // both.
    std::unique_ptr<frm_Statistik> fenster;
    // Taken when the fixture is built, before a test body can change the default; TearDown puts it
    // back, so that a German or C locale does not leak into the next test.
    QLocale locale_vorher;

    void TearDown() override { QLocale::setDefault(locale_vorher); }

    // Replaces the window of an earlier call, so a returned reference is good until the next one.
    // The window is shown at once; a test that has to connect a signal first builds it itself.
    frm_Statistik& oeffnen(const Statistiklayout& p, QWidget* haupt = nullptr) {
        fenster = std::make_unique<frm_Statistik>(p, stand, dir.path(), haupt);
        fenster->show();
        return *fenster;
    }
    QString text(const char* name) const {
        const auto* l = fenster->findChild<QLabel*>(name);
        // A label that is not found turns into a text with its name in it, so the comparison fails
        // readably instead of crashing.
        return l ? l->text() : QString("<no %1>").arg(name);
    }
    void klicken(const char* name) const {
        auto* b = fenster->findChild<QPushButton*>(name);
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    Canvas& bild() const { return *fenster->findChild<Canvas*>("Bild"); }
    // The colour of the chart at a point of its user scale.
    QColor farbe_bei(double x, double y) const {
        const QImage& img = bild().image();
        const Diagrammbreite b = diagrammbreite(fenster->layout());
        const int px = static_cast<int>((x - b.links) / (b.rechts - b.links) * img.width());
        // The vertical scale runs from 1.1 at the top edge to -0.1 at the bottom, 1.2 in all, so y
        // = 0.5 lands halfway down the image.
        const int py = static_cast<int>((1.1 - y) / 1.2 * img.height());
        return img.pixelColor(px, py);
    }
    bool bild_leer() const {
        const QImage img = bild().image().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixelColor(x, y) != bildfarbe) return false;
            }
        }
        return true;
    }
};

TEST_F(StatistikFixture, WithoutGamesTheChartIsEmptyAndTheShareShowsZero) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // Without games there is no total to divide by; the layouts then show the share as "000" or
    // ".00", and Olbrun has no share at all. The counts carry a leading blank.
    const Fall faelle[] = {
        {layout("Rilo_.dat"),
         {{"lbl_Anzahl(2)", " 0"}, {"lbl_Anzahl(3)", "000"}, {"lbl_Anzahl(4)", "000"}}},
        {layout("Hurlo_.dat"), {{"lbl_Anzahl(3)", " 0"}, {"lbl_Anzahl(4)", ".00"}}},
        {layout("Murrin_.dat"), {{"lbl_Anzahl(3)", " 0"}, {"lbl_Anzahl(4)", ".00"}}},
        {layout("ZANTOR_s.dat"), {{"lbl_Anzahl(2)", " 0"}, {"lbl_Anzahl(3)", "000"}}},
        {layout("Olbrun_.dat"), {{"lbl_Anzahl(0)", " 0"}, {"lbl_Anzahl(2)", " 0"}}},
    };
    QLocale::setDefault(QLocale::c());
    for (const auto& f : faelle) {
        stand = Spielstand{};
        oeffnen(f.programm);
        for (const auto& [name, erwartet] : f.labels) EXPECT_EQ(text(name), erwartet) << name;
        EXPECT_TRUE(bild_leer()) << f.programm.get().datei;
    }
}

TEST_F(StatistikFixture, KastunCountsADrawHalfAndDrawsBarsOfAQuarterAQuarterAndAHalf) {
    const std::pair<QLocale, const char*> faelle[] = {{QLocale::c(), "50.00"},
                                                      {QLocale(QLocale::German), "50,00"}};
    for (const auto& [locale, prozent] : faelle) {
        QLocale::setDefault(locale);
        // A draw counts half, so the share is (1 + 2 / 2) / 4 = 50 percent. The bars are 1/4, 1/4
        // and 2/4 high.
        stand.gewonnene_partien = 1;
        stand.verlorene_partien = 1;
        stand.remis_partien = 2;
        // No event is processed: the first show already has the chart.
        oeffnen(layout("Hurlo_.dat"));
        EXPECT_EQ(text("lbl_Anzahl(3)"), " 4");
        EXPECT_EQ(text("lbl_Anzahl(4)"), prozent);
        // The total is not set by this test; the window works it out and stores it in the game
        // state.
        EXPECT_EQ(stand.gesamte_partien, 4);
        // Each bar is probed on both sides of its top: the red one, 0.25 high, is hit at 0.15 and
        // missed at 0.35, the black one, 0.5 high, is hit at 0.45 and missed at 0.55. The last
        // point lies to the right of the third bar.
        EXPECT_EQ(farbe_bei(0.7, 0.15), QColor(255, 0, 0));
        EXPECT_EQ(farbe_bei(0.7, 0.35), bildfarbe);
        EXPECT_EQ(farbe_bei(1.7, 0.15), QColor(0, 0, 255));
        EXPECT_EQ(farbe_bei(1.7, 0.4), bildfarbe);
        EXPECT_EQ(farbe_bei(2.5, 0.45), QColor(0, 0, 0));
        EXPECT_EQ(farbe_bei(2.5, 0.55), bildfarbe);
        EXPECT_EQ(farbe_bei(3.3, 0.1), bildfarbe);
    }
}

// Counts a damaged or edited file can hold: negative, or summing past 32 bits.
struct Schadensfall {
    const char* name;
    std::reference_wrapper<const Statistiklayout> programm;
    std::int32_t gew, verl, remis;
    const char* prozent_label;  // nullptr: the variant shows no share
    const char* prozent;
    double rot, blau;  // the bars' heights the chart must show
};

constexpr std::int32_t maxi = std::numeric_limits<std::int32_t>::max();
// Its negation does not fit into 32 bits, and neither does a sum of two of them, so the counts
// need a wider type before they are added.
constexpr std::int32_t mini = std::numeric_limits<std::int32_t>::min();

// Made when a test asks: the layouts of other files are not there yet while this file's
// constants are made.
std::vector<Schadensfall> schadensfaelle() {
    // The heights follow from count / total, held between 0 and 1. Olbrun: maxi - maxi + 1 is a
    // total of 1, so red would be 2147483647 high and is cut to 1. Murrin: 3 + 1 - 2 = 2, red 3/2
    // is cut to 1, blue is 1/2, and the share is (3 - 2 / 2) / 2 = 100 percent. Zantor: -5 + 10 =
    // 5, red falls to 0 and blue 10/5 is cut to 1.
    return {
        {"Olbrun: a total of 1 from two huge counts", layout("Olbrun_.dat"), maxi, -maxi, 1,
         nullptr, nullptr, 1, 0},
        {"Rilo: a sum past 32 bits", layout("Rilo_.dat"), maxi, maxi, 0, "lbl_Anzahl(3)", "50.00",
         0.5, 0.5},
        {"Rilo: a won count above the total", layout("Rilo_.dat"), maxi, 1 - maxi, 0,
         "lbl_Anzahl(3)", "100.00", 1, 0},
        {"Kastun: every count the least", layout("Hurlo_.dat"), mini, mini, mini, "lbl_Anzahl(4)",
         ".00", 0, 0},
        {"Murrin: negative draws", layout("Murrin_.dat"), 3, 1, -2, "lbl_Anzahl(4)", "100.00", 1,
         0.5},
        {"Zantor: negative won games", layout("ZANTOR_s.dat"), -5, 10, 0, "lbl_Anzahl(3)", ".00", 0,
         1},
    };
}

TEST_F(StatistikFixture, DamagedCountsKeepEveryBarInsideItsBoxAndTheShareWithinAHundred) {
    QLocale::setDefault(QLocale::c());
    for (const auto& f : schadensfaelle()) {
        stand = Spielstand{};
        stand.gewonnene_partien = f.gew;
        stand.verlorene_partien = f.verl;
        stand.remis_partien = f.remis;
        // The same third number goes into both fields, so that a layout finds it whichever of the
        // two it counts.
        stand.ausgleich_partien = f.remis;
        oeffnen(f.programm);
        if (f.prozent_label) {
            EXPECT_EQ(text(f.prozent_label), f.prozent) << f.name;
        }
        // Above the top of the scale and below its base there is only the box's colour.
        const QImage img = bild().image().convertToFormat(QImage::Format_RGB32);
        // The rows checked are those above 1.05 and below -0.05 of the scale. In an image 130
        // pixels high oben is 5 and unten 124, so rows 0 to 5 and 124 to 129 must be plain
        // background.
        const int oben = static_cast<int>(0.05 / 1.2 * img.height());
        const int unten = static_cast<int>(1.15 / 1.2 * img.height());
        int fremd = 0;
        for (int y = 0; y < img.height(); ++y) {
            if (y > oben && y < unten) continue;
            for (int x = 0; x < img.width(); ++x) fremd += img.pixelColor(x, y) != bildfarbe;
        }
        EXPECT_EQ(fremd, 0) << f.name;
        // Probes 0.03 below and 0.03 above the expected top: 0.5 is tested at 0.47 and 0.53. A
        // height of 0 has no inside to hit, and above a height of 1 the row check has already
        // looked, so one probe is skipped in either case.
        const auto balken = [&](double x, double hoehe, QColor farbe) {
            if (hoehe > 0.05) {
                EXPECT_EQ(farbe_bei(x, hoehe - 0.03), farbe) << f.name;
            }
            if (hoehe < 0.95) {
                EXPECT_EQ(farbe_bei(x, hoehe + 0.03), bildfarbe) << f.name;
            }
        };
        balken(0.3, f.rot, QColor(255, 0, 0));
        balken(1.7, f.blau, QColor(0, 0, 255));
    }
}

TEST_F(StatistikFixture, ClearingZeroesTheGamesKeepsStakeAndCreditAndWritesOnlyItsOwnFile) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        const char* datei;
        QByteArray bytes;
    };
    // One number to a line, ended by CR LF. Stake 100 and credit 4000 survive the clearing, while
    // the number after them goes to 0; Zantor's and Olbrun's files hold just three counts.
    const Fall faelle[] = {
        {layout("Rilo_.dat"), "Rilo_.dat", "0\r\n0\r\n0\r\n100\r\n4000\r\n0\r\n"},
        {layout("Hurlo_.dat"), "Hurlo_.dat", "0\r\n0\r\n0\r\n0\r\n100\r\n4000\r\n0\r\n"},
        {layout("Murrin_.dat"), "Murrin_.dat", "0\r\n0\r\n0\r\n0\r\n100\r\n4000\r\n0\r\n"},
        {layout("ZANTOR_s.dat"), "ZANTOR_s.dat", "0\r\n0\r\n0\r\n"},
        {layout("Olbrun_.dat"), "Olbrun_.dat", "0\r\n0\r\n0\r\n"},
    };
    for (const auto& f : faelle) {
        // A directory per case, so that the listing below shows the file of this window alone.
        QTemporaryDir eigenes;
        stand = Spielstand{3, 2, 1, 4, 10, 100, 4000, 50};
        fenster = std::make_unique<frm_Statistik>(f.programm, stand, eigenes.path());
        fenster->show();
        // The button's name is taken from the layout because its spelling differs: cmd_loeschen in
        // some, cmd_Loeschen in others.
        klicken(f.programm.get().fenster.loeschen.name);
        EXPECT_EQ(QDir(eigenes.path()).entryList(QDir::Files), QStringList{f.datei});
        EXPECT_EQ(datei_inhalt(f.programm, eigenes.path()), f.bytes) << f.datei;
        EXPECT_EQ(stand.Einsatz, 100) << f.datei;
        EXPECT_EQ(stand.Kredit, 4000) << f.datei;
        EXPECT_EQ(text("lbl_Anzahl(0)"), " 0") << f.datei;
        EXPECT_TRUE(bild_leer()) << f.datei;
    }
}

TEST_F(StatistikFixture, OkOnlyHidesAndTheNextShowingKeepsTheWindow) {
    oeffnen(layout("ZANTOR_s.dat"));
    QSignalSpy versteckt(fenster.get(), &Form::hidden);
    klicken("cmd_OK");
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(versteckt.count(), 1);
    stand.gewonnene_partien = 2;
    // The same window is shown again and must read the counts anew; a label kept from the first
    // showing would not say 2.
    fenster->show();
    EXPECT_EQ(text("lbl_Anzahl(0)"), " 2");
}

TEST_F(StatistikFixture, StandsLeftOfTheMainWindowOrBelowItInOlbrunButStaysOnTheScreen) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        double haupt_links, haupt_oben;
        double links, oben;
    };
    // The window opens 2700 units left of the main window at the same height: 4500 - 2700 = 1800.
    // Olbrun's opens 2000 to the right and 3000 below: 3000 + 2000 and 1500 + 3000. In the last
    // case 600 - 2700 is negative and the window stops at 0.
    const Fall faelle[] = {
        {layout("Rilo_.dat"), 3000, 1500, 300, 1500},
        {layout("Hurlo_.dat"), 4500, 900, 1800, 900},
        {layout("Murrin_.dat"), 4500, 900, 1800, 900},
        {layout("ZANTOR_s.dat"), 3000, 1500, 300, 1500},
        {layout("Olbrun_.dat"), 3000, 1500, 5000, 4500},
        // Near the screen's left edge the window would open out of reach.
        {layout("Rilo_.dat"), 600, 300, 0, 300},
    };
    for (const auto& f : faelle) {
        Form haupt;
        haupt.setClientSize(3000, 2000);
        haupt.placeAt(f.haupt_links, f.haupt_oben);
        haupt.show();
        frm_Statistik s(f.programm, stand, dir.path(), &haupt);
        s.show();
        // Places are rounded to whole pixels, so one may be off by up to a pixel's worth of units.
        EXPECT_NEAR(s.leftUnits(), f.links, unitsPerPixel) << f.haupt_links;
        EXPECT_NEAR(s.topUnits(), f.oben, unitsPerPixel) << f.haupt_links;
    }
}

TEST_F(StatistikFixture, EveryControlOfEachVariantExistsInsideTheWindow) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        QStringList namen;
    };
    const QStringList anzahl5{"lbl_Anzahl(0)", "lbl_Anzahl(1)", "lbl_Anzahl(2)", "lbl_Anzahl(3)",
                              "lbl_Anzahl(4)"};
    const Fall faelle[] = {
        {layout("Rilo_.dat"),
         anzahl5 + QStringList{"Label(0)", "Label(1)", "Label(2)", "Label(3)", "Label(4)", "Line1",
                               "cmd_OK", "cmd_loeschen", "Bild"}},
        {layout("Hurlo_.dat"),
         anzahl5 + QStringList{"lbl_Spiele(1)", "lbl_Spiele(2)", "lbl_Spiele(3)", "lbl_Spiele(4)",
                               "lbl_Spiele(5)", "Line1", "cmd_OK", "cmd_loeschen", "Bild"}},
        {layout("ZANTOR_s.dat"),
         {"lbl_gew", "lbl_verl", "lbl_ges", "lbl_Prozent", "lbl_Anzahl(0)", "lbl_Anzahl(1)",
          "lbl_Anzahl(2)", "lbl_Anzahl(3)", "Line1", "cmd_OK", "cmd_Loeschen", "Bild"}},
        {layout("Olbrun_.dat"),
         {"Label1", "Label2", "Label3", "lbl_Anzahl(0)", "lbl_Anzahl(1)", "lbl_Anzahl(2)", "cmd_OK",
          "cmd_Loeschen", "Bild"}},
    };
    for (const auto& f : faelle) {
        oeffnen(f.programm);
        const QRect innen = fenster->client()->rect();
        for (const QString& name : f.namen) {
            const auto* w = fenster->client()->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            EXPECT_TRUE(innen.contains(w->geometry())) << name.toStdString();
        }
        // Counts of millions must not be cut off either.
        stand = Spielstand{-1234567, 7654321, 7654321, 7654321, 0, 0, 5000, 0};
        // The window is already open, so it has to be told to take the new counts into its labels.
        fenster->aktualisieren();
        for (const QLabel* l : fenster->findChildren<QLabel*>()) {
            EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()),
                      l->contentsRect().width())
                << l->objectName().toStdString() << " " << l->text().toStdString();
        }
        // Comparing addresses works because layout() hands out references to the registry's own
        // objects instead of copies.
        EXPECT_EQ(fenster->findChild<QWidget*>("Line1") != nullptr,
                  &f.programm.get() != &layout("Olbrun_.dat"));
        EXPECT_EQ(fenster->windowTitle(), "Statistik");
    }
}

// Where every control of each game's statistics window stands (units of the client area),
// written out per game, so that a wrong place in a game's description shows here. A height
// of 0 is a line one pixel thick.
struct Platz {
    const char* name;
    double links, oben, breite, hoehe;
};
struct Fensterplaetze {
    const char* spiel;
    // Where it is false, the fields below keep their defaults and are not looked at.
    bool hat_statistik;
    double breite = 0, hoehe = 0;
    std::vector<Platz> plaetze = {};
    bool zahlen_rechts = false;  // the number labels are right-aligned
};

TEST_F(StatistikFixture, EveryControlStandsWhereItsGamesWindowPutsIt) {
    // Kastun's and Murrin's.
    const std::vector<Platz> remis = {
        {"lbl_Spiele(1)", 120, 120, 1095, 255},  {"lbl_Anzahl(0)", 1320, 120, 735, 255},
        {"lbl_Spiele(2)", 120, 360, 1095, 255},  {"lbl_Anzahl(1)", 1320, 360, 735, 255},
        {"lbl_Spiele(3)", 120, 600, 1095, 255},  {"lbl_Anzahl(2)", 1320, 600, 735, 255},
        {"lbl_Spiele(4)", 120, 960, 1095, 255},  {"lbl_Anzahl(3)", 1320, 960, 735, 255},
        {"Line1", 120, 1320, 2040, 0},           {"lbl_Spiele(5)", 120, 1440, 1095, 255},
        {"lbl_Anzahl(4)", 1320, 1440, 735, 255}, {"cmd_OK", 120, 1680, 1095, 495},
        {"cmd_loeschen", 1320, 1680, 855, 495},  {"Bild", 2280, 120, 2895, 2055}};
    // Looked up by the game's name. A game of the registry without an entry fails at the ASSERT
    // below, so a new game needs one here even if it has no statistics window.
    const Fensterplaetze erwartet[] = {
        {"Velmor", false},
        {"Varnelle", false},
        {"Rilo",
         true,
         6120,
         2730,
         {{"Label(0)", 120, 240, 2175, 255},
          {"lbl_Anzahl(0)", 2520, 240, 1095, 255},
          {"Label(1)", 120, 720, 2175, 255},
          {"lbl_Anzahl(1)", 2520, 720, 1095, 255},
          {"Label(2)", 120, 1200, 2175, 255},
          {"lbl_Anzahl(2)", 2520, 1200, 1095, 255},
          {"Line1", 120, 1560, 3600, 0},
          {"Label(3)", 120, 1680, 615, 255},
          {"lbl_Anzahl(3)", 960, 1680, 615, 255},
          {"Label(4)", 2040, 1680, 615, 255},
          {"lbl_Anzahl(4)", 2880, 1680, 735, 255},
          {"cmd_OK", 120, 2040, 2295, 495},
          {"cmd_loeschen", 2760, 2040, 975, 495},
          {"Bild", 3960, 120, 1935, 2415}}},
        {"Kastun", true, 5265, 2325, remis, true},
        {"Murrin", true, 5265, 2325, remis, true},
        {"Zantor Solo",
         true,
         5940,
         3240,
         {{"lbl_gew", 120, 240, 1812, 252},
          {"lbl_Anzahl(0)", 2160, 240, 1092, 252},
          {"lbl_verl", 120, 720, 1812, 252},
          {"lbl_Anzahl(1)", 2160, 720, 1092, 252},
          {"lbl_ges", 120, 1200, 1812, 252},
          {"lbl_Anzahl(2)", 2160, 1200, 1092, 252},
          {"Line1", 120, 1680, 3000, 0},
          {"lbl_Prozent", 120, 1920, 1812, 252},
          {"lbl_Anzahl(3)", 2160, 1920, 1092, 252},
          {"cmd_Loeschen", 120, 2400, 972, 372},
          {"cmd_OK", 1320, 2400, 1932, 612},
          {"Bild", 3480, 120, 2172, 2892}}},
        {"Olbrun",
         true,
         5730,
         2220,
         {{"Label1", 240, 360, 1695, 255},
          {"lbl_Anzahl(0)", 2160, 360, 1095, 255},
          {"Label2", 240, 720, 1695, 255},
          {"lbl_Anzahl(1)", 2160, 720, 1095, 255},
          {"Label3", 240, 1080, 1695, 255},
          {"lbl_Anzahl(2)", 2160, 1080, 1095, 255},
          {"cmd_Loeschen", 240, 1440, 1575, 495},
          {"cmd_OK", 2160, 1440, 1215, 495},
          {"Bild", 3600, 240, 1935, 1695}}},
    };
    for (const Spielbeschreibung* b : spiele::beschreibungen) {
        const std::string spiel = b->kennung.name;
        const Fensterplaetze* e = nullptr;
        for (const auto& kandidat : erwartet)
            if (kandidat.spiel == spiel) e = &kandidat;
        ASSERT_NE(e, nullptr) << spiel
                              << ": a game whose statistics window this test does not know";
        ASSERT_EQ(b->statistik != nullptr, e->hat_statistik) << spiel;
        if (!b->statistik) continue;
        SCOPED_TRACE(spiel);
        oeffnen(*b->statistik);
        EXPECT_EQ(fenster->client()->size(), unitSize(e->breite, e->hoehe));
        // Every control the window has is one of these; none is missing.
        int gefunden = 0;
        for (const Platz& p : e->plaetze) {
            const auto* w = fenster->client()->findChild<QWidget*>(p.name);
            ASSERT_NE(w, nullptr) << p.name;
            ++gefunden;
            if (p.hoehe == 0) {
                EXPECT_EQ(w->geometry(), QRect(px(p.links), px(p.oben), px(p.breite), 1)) << p.name;
            } else {
                EXPECT_EQ(w->geometry(), unitRect(p.links, p.oben, p.breite, p.hoehe)) << p.name;
            }
            if (const auto* l = qobject_cast<const QLabel*>(w);
                l && QString(p.name).startsWith("lbl_Anzahl")) {
                EXPECT_EQ(bool(l->alignment() & Qt::AlignRight), e->zahlen_rechts) << p.name;
            }
        }
        // The expected controls were found one by one above, so equal counts mean the window has
        // no further one. The widget named canvas is left out of the count.
        const auto kinder = fenster->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int steuerelemente = 0;
        for (const QWidget* w : kinder)
            if (w->objectName() != "canvas") ++steuerelemente;
        EXPECT_EQ(steuerelemente, gefunden);
    }
}

// Fitted one by one, Kastun's "gewonnen:" came out at 8.5 points beside 9.75 and Olbrun's
// "ausgeglichene Partien:" at 7 beside 8.25.
TEST_F(StatistikFixture, CaptionsAndCountsEachKeepOneSizeInBothLanguages) {
    for (const Statistiklayout& p : alle_layouts())
        for (bool deutsch : {true, false}) {
            // Long counts are the hard case for fitting: a seven-digit number with a minus sign
            // has to keep one font size with the other counts.
            stand = Spielstand{-1234567, 7654321, 7654321, 7654321, 0, 0, 5000, 0};
            showGerman(deutsch);
            oeffnen(p);
            // The texts are measured once the window really stands on the screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
            expectTextsFitAndGroupsAgree(
                *fenster, std::string(p.datei) + (deutsch ? " deutsch" : " englisch"));
        }
}

TEST_F(StatistikFixture, LanguageSwitchSetsEnglishCaptionsAndTheGermanPairBack) {
    struct Fall {
        std::reference_wrapper<const Statistiklayout> programm;
        const char* name;  // "" is the window title
        Both text;
    };
    const Fall faelle[] = {
        {layout("Rilo_.dat"), "", {"Statistik", "statistics"}},
        {layout("Rilo_.dat"), "Label(0)", {"gewonnene Partien", "won games"}},
        {layout("Rilo_.dat"), "Label(1)", {"verlorene Partien", "lost games"}},
        {layout("Rilo_.dat"), "Label(2)", {"Gesamt-Anzahl", "total games"}},
        {layout("Rilo_.dat"), "Label(3)", {"Prozent", "percent"}},
        {layout("Rilo_.dat"), "Label(4)", {"Punkte", "points"}},
        {layout("Rilo_.dat"), "cmd_loeschen", {"&löschen", "&Clear"}},
        {layout("Rilo_.dat"), "cmd_OK", {"&OK", "&OK"}},
        {layout("Murrin_.dat"), "", {"Statistik", "statistics"}},
        {layout("Hurlo_.dat"), "lbl_Spiele(1)", {"gewonnen", "won"}},
        {layout("Murrin_.dat"), "lbl_Spiele(2)", {"verloren", "lost"}},
        {layout("Hurlo_.dat"), "lbl_Spiele(3)", {"remis", "remis"}},
        {layout("Murrin_.dat"), "lbl_Spiele(4)", {"Spiele", "total"}},
        {layout("Hurlo_.dat"), "lbl_Spiele(5)", {"Prozent", "percent"}},
        {layout("Hurlo_.dat"), "cmd_loeschen", {"&löschen", "&Clear"}},
        {layout("ZANTOR_s.dat"), "lbl_gew", {"Gewonnene Partien", "won games"}},
        {layout("Olbrun_.dat"), "cmd_Loeschen", {"Löschen", "clear"}},
    };
    // Looks for a button before a label, because text() answers for a label that does not exist
    // with a marker instead of failing.
    const auto beschriftung = [this](const char* name) {
        if (*name == '\0') return fenster->windowTitle();
        if (auto* b = fenster->findChild<QPushButton*>(name)) return b->text();
        return text(name);
    };
    for (const auto& f : faelle) {
        showGerman(true);
        oeffnen(f.programm);
        showGerman(false);
        // showGerman() sets the language and sprache_anwenden() brings it into the open window.
        // Switching back afterwards checks that the German captions are still to be had once the
        // English ones have replaced them.
        fenster->sprache_anwenden();
        EXPECT_EQ(beschriftung(f.name), f.text.in(false)) << f.name;
        showGerman(true);
        fenster->sprache_anwenden();
        EXPECT_EQ(beschriftung(f.name), f.text.in(true)) << f.name;
        // Made while the game is in English, the window starts in English.
        showGerman(false);
        oeffnen(f.programm);
        EXPECT_EQ(beschriftung(f.name), f.text.in(false)) << f.name;
    }
}

TEST_F(StatistikFixture, RiloHandsThePointsTextToTheMainWindow) {
    QLocale::setDefault(QLocale::c());
    stand.gewonnene_partien = 1;
    stand.verlorene_partien = 3;
    stand.Punkte = 10;
    fenster = std::make_unique<frm_Statistik>(layout("Rilo_.dat"), stand, dir.path());
    QLabel lbl_Punkte;
    // Connected before show(), as the value is reported during showing; oeffnen() would show the
    // window too early.
    QObject::connect(fenster.get(), &frm_Statistik::wertGemeldet, &lbl_Punkte, &QLabel::setText);
    fenster->show();
    // One win in four games is 25 percent, and adding the 10 points in stand gives 35.
    EXPECT_EQ(text("lbl_Anzahl(3)"), "25.00");
    EXPECT_EQ(text("lbl_Anzahl(4)"), "35");
    EXPECT_EQ(lbl_Punkte.text(), "35");
    EXPECT_EQ(fenster->gemeldeter_text(), "35");
    // With no game counted the window stops before it hands the value over: after clearing
    // the main window keeps its points until the game writes its own.
    klicken("cmd_loeschen");
    EXPECT_EQ(text("lbl_Anzahl(4)"), "000");
    EXPECT_EQ(lbl_Punkte.text(), "35");
}

TEST_F(StatistikFixture, MainWindowPointsLabelGetsThePointsTextAgainAtEveryPaint) {
    QLocale::setDefault(QLocale::c());
    stand.gewonnene_partien = 2;
    stand.verlorene_partien = 1;
    fenster = std::make_unique<frm_Statistik>(layout("Rilo_.dat"), stand, dir.path());
    QLabel lbl_Punkte;
    QObject::connect(fenster.get(), &frm_Statistik::wertGemeldet, &lbl_Punkte, &QLabel::setText);
    fenster->show();
    // Two wins in three games are 66.67 percent, which the window rounds to 67.
    ASSERT_EQ(lbl_Punkte.text(), "67");
    // The game shows its own points value meanwhile (the percentage cut, not rounded).
    lbl_Punkte.setText("66");
    // Hiding and showing reports the value again even though no count has changed, so the 66 is
    // replaced.
    fenster->hide();
    fenster->show();
    EXPECT_EQ(lbl_Punkte.text(), "67");
}

TEST_F(StatistikFixture, UncoveringPaintsTheCountsAgainAlongWithTheChart) {
    const std::reference_wrapper<const Statistiklayout> programme[] = {
        layout("Rilo_.dat"), layout("Hurlo_.dat"), layout("Murrin_.dat"), layout("ZANTOR_s.dat"),
        layout("Olbrun_.dat")};
    for (const Statistiklayout& p : programme) {
        stand = Spielstand{};
        oeffnen(p);
        // Lets the events of opening run out first, so that the change checked below comes from
        // the uncovering alone.
        QCoreApplication::processEvents();
        // A game ends while the window stands beside it.
        stand.gewonnene_partien = 3;
        stand.verlorene_partien = 1;
        QExposeEvent aufgedeckt{QRegion(fenster->rect())};
        // Sent to the native window, as the platform does when a covered part becomes visible; the
        // paint follows with the next processEvents().
        QCoreApplication::sendEvent(fenster->windowHandle(), &aufgedeckt);
        QCoreApplication::processEvents();
        EXPECT_EQ(text("lbl_Anzahl(0)"), " 3") << p.datei;
        EXPECT_EQ(text("lbl_Anzahl(1)"), " 1") << p.datei;
        // 3 of 4 games make a red bar 0.75 high, so 0.7 lies just inside it.
        EXPECT_EQ(farbe_bei(0.5, 0.7), QColor(255, 0, 0)) << p.datei;
    }
}

TEST_F(StatistikFixture, FailedWriteWhenClearingNeitherCrashesNorKeepsTheOldCounts) {
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // user running the test has.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Rilo_.dat"));
    stand.gewonnene_partien = 7;
    oeffnen(layout("Rilo_.dat"));
    klicken("cmd_loeschen");
    // The counts in memory go to zero even though nothing could be written.
    EXPECT_EQ(stand.gewonnene_partien, 0);
    EXPECT_TRUE(QFileInfo(statistikpfad(layout("Rilo_.dat"), dir.path())).isDir());
}

}  // namespace

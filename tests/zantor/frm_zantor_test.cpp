#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "canvas.h"
#include "feldcursor.h"
#include "frm_Regeln.h"
#include "frm_ZANTOR_Solo.h"
#include "run_until_end.h"
#include "scripted_random.h"
#include "session_end.h"
#include "shape.h"
#include "statistik_datei.h"
#include "units.h"
#include "zantor_beschreibung.h"
#include "zantor_regeltext.h"
#include "zantor_zeichnen.h"

namespace {

using namespace kit;
using namespace zantor;

constexpr Rgb schwarz = rgb(0, 0, 0);
constexpr Rgb weiss = rgb(255, 255, 255);
constexpr Rgb silber = rgb(192, 192, 192);

// A numbering of the ring (fields 1 to 9) and Pirk's moves that end a game a certain way.
struct Partie {
    const char* name;
    std::array<int, 9> nummern;
    std::vector<int> zuege;
    const char* meldung;
    const char* ergebnis;
    bool gewonnen;
};

const Partie Gewinn{"gewonnen",         {1, 2, 3, 5, 4, 7, 8, 9, 6},
                    {7, 0, 9, 7, 0, 7}, "Gratulation zum Gewinn!",
                    "Gewonnen!",        true};
const Partie Verluste[] = {
    {"nebeneinander",
     {1, 2, 3, 4, 5, 7, 6, 8, 9},
     {3, 0},
     "Drei nebeneinander! Du hast verloren! ",
     "Verloren!",
     false},
    {"Dreieck",
     {1, 2, 3, 4, 5, 7, 6, 8, 9},
     {7, 0},
     "Drei im Dreieck! Du hast verloren! ",
     "Verloren!",
     false},
};

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

Rgb farbe(const QImage& bild, QPoint p) {
    return fromQColor(bild.pixelColor(p));
}

struct ZantorWindow : ::testing::Test {
    QTemporaryDir dir;
    ScriptedRandom random;
    std::unique_ptr<frm_ZANTOR_Solo> f;
    QImage erstes_bild;  // the canvas as the first paint left it

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        open();
    }

    void open() {
        f = std::make_unique<frm_ZANTOR_Solo>(random, dir.path());
        Canvas* c = canvas();
        // Connected after the window's own handler, so it sees what the paint drew.
        QObject::connect(c, &Canvas::paintRequested, c, [this, c] {
            if (erstes_bild.isNull()) erstes_bild = c->grab().toImage();
        });
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QTest::qWait(20);
    }

    Canvas* canvas() const { return f->findChild<Canvas*>("canvas"); }
    template <class W = QWidget>
    W* control(const QString& name) const {
        W* w = f->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    QPushButton* start() const { return control<QPushButton>("cmd_Start"); }
    QByteArray datei() const { return lesen(statistikpfad(zantor::statistik, dir.path())); }

    // A point in the board's 8000 x 8000 scale, in pixels of the canvas.
    QPoint pixel(double x, double y) const {
        const Canvas* c = canvas();
        return QPoint(static_cast<int>(std::floor(x * c->width() / 8000)),
                      static_cast<int>(std::floor(y * c->height() / 8000)));
    }
    QPoint feld(int k) const { return pixel(Feld_X[k], Feld_Y[k]); }
    QImage bild() const { return canvas()->grab().toImage(); }
    // The client area with every control over the board.
    QImage ansicht() const { return f->client()->grab().toImage(); }

    // On the stone's ring, 350 units right of the centre.
    Rgb stein(const QImage& b, int k) const {
        const double xs = canvas()->width() / 8000.0;
        return farbe(b, feld(k) + QPoint(static_cast<int>(std::lround(350 * xs)), 0));
    }

    void drueck(int k, Qt::MouseButton taste = Qt::LeftButton) const {
        QTest::mouseClick(canvas(), taste, {}, feld(k));
    }
    void druecke_bei(QPoint p, Qt::MouseButton taste = Qt::LeftButton) const {
        QTest::mouseClick(canvas(), taste, {}, p);
    }
    void nummern_vorgeben(const std::array<int, 9>& n) {
        for (int k = 0; k < 8; ++k) random.pushWhole(n[k], 9);
    }
    void starten(const std::array<int, 9>& n) {
        nummern_vorgeben(n);
        QTest::mouseClick(start(), Qt::LeftButton);
    }
    // Plays a game; the buttons alternate, as any of them moves Pirk.
    void spielen(const Partie& p) {
        starten(p.nummern);
        const Qt::MouseButton tasten[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (std::size_t i = 0; i < p.zuege.size(); ++i) drueck(p.zuege[i], tasten[i % 3]);
    }

    // Black pixels in the middle of field k, inside the stone's ring: its number's digits.
    QImage ziffern(const QImage& b, int k) const {
        const QPoint m = feld(k);
        // Just inside the ring's inner edge (350 units out, 7 pixels wide).
        const double r = 350 * canvas()->width() / 8000.0 - 3.5 - 0.8;
        const int n = static_cast<int>(r);
        QImage maske(2 * n + 1, 2 * n + 1, QImage::Format_Mono);
        maske.fill(0);
        for (int y = -n; y <= n; ++y)
            for (int x = -n; x <= n; ++x)
                if (std::hypot(x, y) <= r && b.pixelColor(m + QPoint(x, y)).lightness() < 80)
                    maske.setPixel(x + n, y + n, 1);
        return maske;
    }

    // Which number 1 to 9 field k shows: the one whose digits, drawn where the board writes
    // them in the given size of the board's bold font, match its pixels best; 0 for none.
    int nummer_auf(const QImage& b, int k, double punkt) const {
        const QImage auf = ziffern(b, k);
        if (schwarz_zaehlen(auf) == 0) return 0;
        const Canvas* c = canvas();
        QFont font = c->font();
        font.setPointSizeF(punkt);
        font.setBold(true);
        const QPointF at(
            (Feld_X[k] - 250) * c->width() / 8000.0,
            (Feld_Y[k] - 250) * c->height() / 8000.0 + QFontMetricsF(font, c).ascent());
        int beste = 0;
        long abstand = std::numeric_limits<long>::max();
        for (int n = 1; n <= 9; ++n) {
            // On the disc's colour, so the letters' smoothed edges come out alike.
            QImage ref(b.size(), QImage::Format_ARGB32_Premultiplied);
            ref.fill(b.pixelColor(innen(k)));
            {
                QPainter p(&ref);
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(at, " " + QString::number(n));
            }
            const QImage soll = ziffern(ref, k);
            long d = 0;
            for (int y = 0; y < soll.height(); ++y)
                for (int x = 0; x < soll.width(); ++x)
                    d += soll.pixelIndex(x, y) != auf.pixelIndex(x, y);
            if (d < abstand) {
                abstand = d;
                beste = n;
            }
        }
        return beste;
    }
    static int schwarz_zaehlen(const QImage& m) {
        int n = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) n += m.pixelIndex(x, y);
        return n;
    }
    // Inside the stone's ring, below the number: the disc's own colour.
    QPoint innen(int k) const { return feld(k) + QPoint(0, 10); }

    void nummern_pruefen(const QImage& b, const std::array<std::uint8_t, 10>& n, double punkt) {
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(nummer_auf(b, k, punkt), n[k]) << "field " << k;
    }
    void steine_pruefen(const QImage& b) {
        for (int k = 0; k <= 9; ++k) {
            const Stein s = f->regeln().Belegung[k];
            const Rgb erwartet = s == Stein::schwarz ? schwarz
                                 : s == Stein::Pirk  ? weiss
                                                     : zantor::Klassenfarbe(k);
            if (s == Stein::leer && k == Zentrum) continue;  // grey on grey
            EXPECT_EQ(stein(b, k), erwartet) << "field " << k;
        }
    }
    bool hat_emblem(const QImage& b) const {
        const QPoint m = pixel(7100, 6286);
        for (int y = -8; y <= 8; ++y)
            for (int x = -10; x <= 10; ++x)
                if (farbe(b, m + QPoint(x, y)) == rgb(126, 10, 255)) return true;
        return false;
    }
    bool feier_sichtbar() const {
        for (int i = 0; i < 10; ++i)
            if (!control<kit::Shape>(QString("Kreise(%1)").arg(i))->isVisible()) return false;
        return true;
    }
    bool feier_verborgen() const {
        for (int i = 0; i < 10; ++i)
            if (control<kit::Shape>(QString("Kreise(%1)").arg(i))->isVisible()) return false;
        return true;
    }
    void passt(const char* name) const {
        const QLabel* l = control<QLabel>(name);
        EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
            << name;
        EXPECT_TRUE(f->client()->rect().contains(l->geometry())) << name;
    }
};

// Every printed line of the rules window lies inside it, at the side and at the bottom.
void regeln_passen(zantor::frm_Regeln& r) {
    Canvas* c = r.findChild<Canvas*>("canvas");
    ASSERT_NE(c, nullptr);
    c->setFont(r.schriftgroesse());
    EXPECT_LE(static_cast<double>(r.zeilen().size()) * c->textHeight(), units(c->height()));
    for (const std::string& z : r.zeilen()) EXPECT_LE(c->textWidth(z), units(c->width())) << z;
}

TEST_F(ZantorWindow, TheFirstPaintShowsTheEmptyBoardAndARepaintTheNumbersAndTheStartPosition) {
    EXPECT_EQ(f->windowTitle(), "ZANTOR Solitär");
    ASSERT_FALSE(erstes_bild.isNull());
    EXPECT_TRUE(f->gezeichnet());
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(stein(erstes_bild, k), zantor::Klassenfarbe(k)) << "no stone on " << k;
        EXPECT_EQ(schwarz_zaehlen(ziffern(erstes_bild, k)), 0) << "no number on " << k;
        EXPECT_EQ(farbe(erstes_bild, innen(k)), zantor::Klassenfarbe(k)) << k;
    }
    EXPECT_TRUE(hat_emblem(erstes_bild));
    EXPECT_EQ(farbe(erstes_bild, pixel(300, 300)), silber);

    canvas()->requestPaint();
    QTest::qWait(20);
    const QImage b = bild();
    std::array<std::uint8_t, 10> ortsfolge{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(f->regeln().Nummer, ortsfolge);
    nummern_pruefen(b, ortsfolge, 8.25);
    for (int k : {2, 5, 8}) EXPECT_EQ(stein(b, k), schwarz) << k;
    EXPECT_EQ(stein(b, 0), weiss);
    for (int k : {1, 3, 4, 6, 7, 9}) EXPECT_EQ(stein(b, k), zantor::Klassenfarbe(k)) << k;
    EXPECT_TRUE(hat_emblem(b));
    EXPECT_TRUE(text("lbl_Text").isEmpty());
    EXPECT_TRUE(text("lbl_tuut").isEmpty());
    EXPECT_TRUE(start()->isEnabled());
    EXPECT_TRUE(feier_verborgen());
}

TEST_F(ZantorWindow, StartDrawsTheNewNumberingAndTheFirstBlackMove) {
    // 7, 3 and 9 on the red triangle: the stone on field 8 moves first, to field 1.
    starten({1, 7, 4, 2, 3, 5, 6, 9, 8});
    const QImage b = bild();
    nummern_pruefen(b, f->regeln().Nummer, 15);
    EXPECT_EQ(f->regeln().Belegung[1], Stein::schwarz);
    EXPECT_EQ(f->regeln().Belegung[8], Stein::leer);
    steine_pruefen(b);
    EXPECT_FALSE(start()->isEnabled());
    EXPECT_EQ(text("lbl_Text"), "Du musst auf das Feld klicken, auf das du ziehen willst!");
    passt("lbl_Text");
}

TEST_F(ZantorWindow, AClickWhileNoGameRunsChangesNothingNotEvenTheMessage) {
    const QImage vorher = bild();
    for (int k : {0, 1, 4}) drueck(k);
    EXPECT_TRUE(text("lbl_Text").isEmpty());
    EXPECT_EQ(bild(), vorher);

    // After a lost game the board and its messages stand until the next start.
    spielen(Verluste[0]);
    const QImage danach = bild();
    const auto belegung = f->regeln().Belegung;
    for (int k = 0; k <= 9; ++k) drueck(k, Qt::RightButton);
    EXPECT_EQ(text("lbl_Text"), Verluste[0].meldung);
    EXPECT_EQ(f->regeln().Belegung, belegung);
    EXPECT_EQ(bild(), danach);
}

TEST_F(ZantorWindow, AClickExactly500UnitsBesideACentreIsNotOnTheField) {
    starten(Verluste[0].nummern);  // Pirk in the centre, fields 3, 4, 6, 7, 9 free
    const Canvas* c = canvas();
    const double ux = 8000.0 / c->width(), uy = 8000.0 / c->height();
    struct Fall {
        int feld;
        int dx, dy;  // direction from the centre
    };
    for (const Fall& fall : {Fall{4, 1, 0}, Fall{6, -1, 0}, Fall{3, 0, 1}, Fall{9, 0, -1}}) {
        const auto vorher = f->regeln().Belegung;
        const double zx = Feld_X[fall.feld] + 500.0 * fall.dx;
        const double zy = Feld_Y[fall.feld] + 500.0 * fall.dy;
        // The first pixel whose position lies 500 units or more from the centre.
        const int px = fall.dx > 0   ? static_cast<int>(std::ceil(zx / ux))
                       : fall.dx < 0 ? static_cast<int>(std::floor(zx / ux))
                                     : feld(fall.feld).x();
        const int py = fall.dy > 0   ? static_cast<int>(std::ceil(zy / uy))
                       : fall.dy < 0 ? static_cast<int>(std::floor(zy / uy))
                                     : feld(fall.feld).y();
        druecke_bei(QPoint(px, py));
        EXPECT_EQ(text("lbl_Text"), "Zieh schon!") << fall.feld;
        EXPECT_EQ(f->regeln().Belegung, vorher) << fall.feld;
    }
    // One pixel further in, the click is on field 4.
    const int px = static_cast<int>(std::ceil((Feld_X[4] + 500.0) / ux)) - 1;
    druecke_bei(QPoint(px, feld(4).y()));
    EXPECT_EQ(f->regeln().Pirk_Feld(), 4);
}

TEST_F(ZantorWindow, ARefusedFieldShowsZiehSchonAndNothingElse) {
    starten(Verluste[0].nummern);
    // Black on 1, 2 and 5, Pirk in the centre; 8 was just left.
    const QImage vorher = bild();
    const auto belegung = f->regeln().Belegung;
    for (int k : {8, 2, 0, 1}) {
        drueck(k);
        EXPECT_EQ(text("lbl_Text"), "Zieh schon!") << k;
        EXPECT_TRUE(text("lbl_tuut").isEmpty()) << k;
        EXPECT_EQ(f->regeln().Belegung, belegung) << k;
        EXPECT_EQ(bild(), vorher) << k;
        EXPECT_FALSE(start()->isEnabled());
        EXPECT_TRUE(f->regeln().Spiel_laeuft);
    }
    // Beside every field too.
    druecke_bei(pixel(4000, 2500));
    EXPECT_EQ(text("lbl_Text"), "Zieh schon!");
    EXPECT_EQ(f->regeln().Belegung, belegung);
}

TEST_F(ZantorWindow, AWonGameCelebratesUntilTheNextStartAndIsSavedAtOnce) {
    spielen(Gewinn);
    EXPECT_EQ(text("lbl_Text"), Gewinn.meldung);
    EXPECT_EQ(text("lbl_tuut"), Gewinn.ergebnis);
    passt("lbl_Text");
    passt("lbl_tuut");
    EXPECT_TRUE(start()->isEnabled());
    EXPECT_TRUE(feier_sichtbar());
    EXPECT_EQ(f->stand().gewonnene_partien, 1);
    EXPECT_EQ(f->stand().verlorene_partien, 0);
    EXPECT_EQ(datei(), QByteArray("1\r\n0\r\n1\r\n"));

    // The shapes stand opaque over the board, each in its colour.
    const QImage a = ansicht();
    for (int i : {0, 1, 4, 7, 9}) {
        const auto* k = control<kit::Shape>(QString("Kreise(%1)").arg(i));
        EXPECT_EQ(farbe(a, k->geometry().center()), k->fill()) << i;
    }
    EXPECT_EQ(control<kit::Shape>("Kreise(3)")->fill(),
              fromQColor(QApplication::palette().color(QPalette::Base)));

    // Clicks change nothing now; the shapes stay until Start.
    drueck(3);
    drueck(5, Qt::RightButton);
    EXPECT_TRUE(feier_sichtbar());
    EXPECT_EQ(text("lbl_Text"), Gewinn.meldung);

    starten(Verluste[0].nummern);
    EXPECT_TRUE(feier_verborgen());
    EXPECT_TRUE(text("lbl_tuut").isEmpty());
    const QImage b = ansicht();
    const auto* k = control<kit::Shape>("Kreise(7)");
    EXPECT_NE(farbe(b, k->geometry().center()), k->fill());
}

TEST_F(ZantorWindow, ALostGameSaysHowItWasLostAndIsSavedAtOnce) {
    int verloren = 0;
    for (const Partie& p : Verluste) {
        SCOPED_TRACE(p.name);
        spielen(p);
        ++verloren;
        EXPECT_EQ(text("lbl_Text"), p.meldung);
        EXPECT_EQ(text("lbl_tuut"), p.ergebnis);
        passt("lbl_Text");
        EXPECT_TRUE(start()->isEnabled());
        EXPECT_FALSE(f->regeln().Spiel_laeuft);
        EXPECT_TRUE(feier_verborgen());
        EXPECT_EQ(f->stand().verlorene_partien, verloren);
        EXPECT_EQ(f->stand().gewonnene_partien, 0);
        EXPECT_EQ(datei(), QByteArray("0\r\n") + QByteArray::number(verloren) + "\r\n" +
                               QByteArray::number(verloren) + "\r\n");
        steine_pruefen(bild());
    }
}

TEST_F(ZantorWindow, CoveringAndUncoveringDuringAGameRedrawsBoardNumbersStonesAndEmblem) {
    starten(Gewinn.nummern);
    drueck(7);
    drueck(0);
    ASSERT_TRUE(f->regeln().Spiel_laeuft);
    // The window system lost what was shown; the uncovering paints it again.
    canvas()->clear();
    ASSERT_EQ(farbe(bild(), feld(5)), silber);
    canvas()->requestPaint();
    QTest::qWait(20);
    const QImage b = bild();
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(farbe(b, innen(k)), zantor::Klassenfarbe(k)) << "disc " << k;
    }
    nummern_pruefen(b, f->regeln().Nummer, 15);
    steine_pruefen(b);
    EXPECT_TRUE(hat_emblem(b));
    // A black line of the star between two fields.
    EXPECT_EQ(farbe(b, pixel((Feld_X[1] + Feld_X[3]) / 2.0, (Feld_Y[1] + Feld_Y[3]) / 2.0)),
              schwarz);
}

TEST_F(ZantorWindow, TheStatisticsStandBesideTheGameWhichGoesOnAndTheyFollowItsEnd) {
    const QRect frei = f->screen()->availableGeometry();
    const int breite = f->frameGeometry().width();
    // Room on the left only: the window stands there.
    f->move(frei.right() + 1 - breite, frei.top() + 40);
    control<QAction>("mnu_Statistik")->trigger();
    frm_Statistik* s = f->statistik();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isModal());
    if (frei.width() < breite + s->frameGeometry().width() + 10)
        GTEST_SKIP() << "screen too narrow";
    EXPECT_FALSE(s->frameGeometry().intersects(f->frameGeometry()));
    EXPECT_LT(s->frameGeometry().left(), f->frameGeometry().left());
    EXPECT_TRUE(frei.contains(s->frameGeometry()));
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(0)")->text(), " 0");

    // The game is played while the window stands, and it shows the game's end.
    spielen(Gewinn);
    EXPECT_EQ(f->stand().gewonnene_partien, 1);
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(0)")->text(), " 1");
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(2)")->text(), " 1");
    spielen(Verluste[1]);
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(1)")->text(), " 1");
    EXPECT_EQ(s->findChild<QLabel*>("lbl_Anzahl(2)")->text(), " 2");

    // Opened again beside a game window moved to the left edge: it goes right.
    s->hide();
    f->move(frei.left(), frei.top() + 40);
    control<QAction>("mnu_Statistik")->trigger();
    EXPECT_FALSE(s->frameGeometry().intersects(f->frameGeometry()));
    EXPECT_GT(s->frameGeometry().left(), f->frameGeometry().left());
    EXPECT_TRUE(frei.contains(s->frameGeometry()));
}

TEST_F(ZantorWindow, TheRulesStandBesideTheGameInFullLineByLine) {
    const QRect frei = f->screen()->availableGeometry();
    f->move(frei.left(), frei.top());
    control<QAction>("mnu_Regeln")->trigger();
    zantor::frm_Regeln* r = f->regelfenster();
    ASSERT_NE(r, nullptr);
    QTest::qWait(20);
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(r->isModal());
    EXPECT_EQ(r->windowTitle(), "ZANTOR Regeln");
    EXPECT_FALSE(r->frameGeometry().intersects(f->frameGeometry()));

    // Every line of text in the window, none cut off at the side or the bottom.
    regeln_passen(*r);
    Canvas* c = r->findChild<Canvas*>("canvas");
    const double breite = units(c->width());
    const auto& zeilen = r->zeilen();
    const auto messen = [c](std::string_view s) { return c->textWidth(s); };
    EXPECT_EQ(zeilen, zantor::Regelzeilen(breite - 60, messen));
    std::string alle;
    for (const std::string& z : zeilen) alle += z;
    EXPECT_NE(alle.find("Viel Spaß bei den 1088640 Varianten!"), std::string::npos);

    // Light green on black; the letters' edges are smoothed towards black.
    const QImage b = c->grab().toImage();
    int gruen = 0, anderes = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Rgb p = farbe(b, {x, y});
            if (p == schwarz) continue;
            const bool hellgruen = p.g > 0 && std::abs(p.r * 255 - p.g * 128) <= 255 * 2 &&
                                   std::abs(p.b * 255 - p.g * 128) <= 255 * 2;
            (hellgruen ? gruen : anderes)++;
        }
    EXPECT_GT(gruen, 1000);
    EXPECT_EQ(anderes, 0);
    EXPECT_EQ(farbe(b, {b.width() - 2, b.height() - 2}), schwarz);

    // The game is played beside it.
    starten(Verluste[0].nummern);
    drueck(4);
    EXPECT_EQ(f->regeln().Pirk_Feld(), 4);
}

TEST(ZantorRegelfenster, AWiderFaceMakesTheWholeTextSmallerUntilItFitsTheWindow) {
    const QFont vorher = QApplication::font();
    QFont breit("DejaVu Sans");
    QApplication::setFont(breit);
    zantor::frm_Regeln r;
    QApplication::setFont(vorher);
    regeln_passen(r);
    // Broken at blanks, the text ran past the bottom: the whole of it takes a smaller size,
    // and no word was lost on the way.
    EXPECT_LT(r.schriftgroesse(), 8.25);
    std::string gegeben, gedruckt;
    for (const Regelzeile& z : Regeltext()) gegeben += z.text;
    for (const std::string& z : r.zeilen()) {
        if (!z.empty()) {
            EXPECT_EQ(z[0], ' ') << z;
        }
        gedruckt += z;
    }
    EXPECT_EQ(gedruckt, gegeben);
}

// Chosen by the window before it is shown, not left to the window system's activation: a
// window that gets keys without being activated sent them to itself, and Space did nothing.
TEST_F(ZantorWindow, AtStartTheStartButtonHasTheFocusSoSpaceStartsAGame) {
    f = std::make_unique<frm_ZANTOR_Solo>(random, dir.path());
    ASSERT_NE(f->focusWidget(), nullptr) << "no focus chosen before the window is shown";
    EXPECT_EQ(f->focusWidget()->objectName(), "cmd_Start");
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    nummern_vorgeben(Gewinn.nummern);
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(f->regeln().Spiel_laeuft);
    EXPECT_EQ(random.left(), 0u);
}

// The cursor's outline around field k, black outside and white inside, as the ring shows it
// on screen: probed at the middle of each of its four sides.
bool umriss_um(const QImage& b, const ZantorWindow& t, int k) {
    const QPoint m = t.feld(k);
    const QPoint ecke = t.pixel(Feld_X[k] - 560, Feld_Y[k] - 560);
    const QPoint gegen = t.pixel(Feld_X[k] + 560, Feld_Y[k] + 560) - QPoint(1, 1);
    const QPoint aussen[] = {
        {m.x(), ecke.y()}, {m.x(), gegen.y()}, {ecke.x(), m.y()}, {gegen.x(), m.y()}};
    const QPoint nach_innen[] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
    for (int i = 0; i < 4; ++i)
        if (farbe(b, aussen[i]) != schwarz || farbe(b, aussen[i] + nach_innen[i]) != weiss)
            return false;
    return true;
}

// A click on Start hands the focus to the ring, which showed its keyboard cursor around the
// centre for the whole mouse-played game. Only a key brings the cursor: a key on Start, or
// the first key on the ring.
TEST_F(ZantorWindow, TheRingShowsItsCursorOnlyWhenTheKeyboardBroughtTheFocus) {
    struct Fall {
        const char* name;
        std::function<void(ZantorWindow&)> starten;
        bool umriss;
    };
    const Fall faelle[] = {
        {"click", [](ZantorWindow& t) { QTest::mouseClick(t.start(), Qt::LeftButton); }, false},
        {"Return", [](ZantorWindow& t) { QTest::keyClick(t.start(), Qt::Key_Return); }, true},
        {"Space", [](ZantorWindow& t) { QTest::keyClick(t.start(), Qt::Key_Space); }, true},
        {"Ctrl+N",
         [](ZantorWindow& t) { QTest::keyClick(t.start(), Qt::Key_N, Qt::ControlModifier); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        open();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        ASSERT_TRUE(start()->hasFocus());
        ASSERT_FALSE(umriss_um(bild(), *this, Zentrum));
        // 7 on field 1 and 3 on field 8: Pirk's first step to field 7 is legal.
        nummern_vorgeben(Gewinn.nummern);
        fall.starten(*this);
        ASSERT_TRUE(f->regeln().Spiel_laeuft);
        EXPECT_EQ(QApplication::focusWidget(), canvas());
        EXPECT_EQ(umriss_um(bild(), *this, Zentrum), fall.umriss);
        if (fall.umriss) continue;
        // Played on by the mouse, the ring stays as it looks.
        drueck(Gewinn.zuege[0]);
        ASSERT_EQ(f->regeln().Belegung[static_cast<std::size_t>(Gewinn.zuege[0])], Stein::Pirk);
        EXPECT_FALSE(umriss_um(bild(), *this, Gewinn.zuege[0]));
        EXPECT_FALSE(umriss_um(bild(), *this, Zentrum));
        // The first Return only shows where the cursor stands; it moves nothing.
        const std::array<Stein, 10> vorher = f->regeln().Belegung;
        QTest::keyClick(canvas(), Qt::Key_Return);
        EXPECT_TRUE(umriss_um(bild(), *this, f->cursor().feld()));
        EXPECT_EQ(f->regeln().Belegung, vorher);
    }
}

TEST_F(ZantorWindow, TheMainWindowStandsInTheMiddleOfTheScreen) {
    const QRect frei = f->screen()->availableGeometry();
    const QPoint mitte = f->frameGeometry().center();
    EXPECT_LE(std::abs(mitte.x() - frei.center().x()), 20);
    EXPECT_LE(std::abs(mitte.y() - frei.center().y()), 30);
}

TEST_F(ZantorWindow, ClosingEndsTheProgramAndSavesATotalThatAgreesWithItsParts) {
    f.reset();
    erstes_bild = QImage();
    // A total that disagrees with won plus lost, as an older run left it.
    const QString pfad = statistikpfad(zantor::statistik, dir.path());
    ASSERT_TRUE(schreiben(pfad, "2\r\n1\r\n7\r\n"));
    open();
    control<QAction>("mnu_Statistik")->trigger();
    f->statistik()->hide();  // shown and hidden: the total it painted is 3 again
    control<QAction>("mnu_Regeln")->trigger();
    spielen(Verluste[0]);
    EXPECT_EQ(datei(), QByteArray("2\r\n2\r\n4\r\n"));
    EXPECT_EQ(runUntilTheProgramEnds([&] { f->close(); }), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->statistik()->isVisible());
    EXPECT_FALSE(f->regelfenster()->isVisible());
    EXPECT_EQ(datei(), QByteArray("2\r\n2\r\n4\r\n"));
}

TEST_F(ZantorWindow, AFileWithAWrongTotalIsWrittenRightOnClosingThoughNothingWasPainted) {
    f.reset();
    const QString pfad = statistikpfad(zantor::statistik, dir.path());
    ASSERT_TRUE(schreiben(pfad, "5\r\n4\r\n0\r\n"));
    open();
    EXPECT_EQ(runUntilTheProgramEnds([&] { f->close(); }), 0);
    EXPECT_EQ(datei(), QByteArray("5\r\n4\r\n9\r\n"));
}

// The session's end (logout, SIGTERM) saves without closing: it keeps the total right as a
// close does, and writes nothing when nothing changed.
TEST_F(ZantorWindow, TheSessionEndSavesATotalThatAgreesWithItsPartsAndOnlyWhatChanged) {
    f.reset();
    const QString pfad = statistikpfad(zantor::statistik, dir.path());
    ASSERT_TRUE(schreiben(pfad, "5\r\n4\r\n0\r\n"));
    open();
    saveForSessionEnd();
    EXPECT_EQ(datei(), QByteArray("5\r\n4\r\n9\r\n"));
    EXPECT_TRUE(f->isVisible());
    spielen(Verluste[0]);
    EXPECT_EQ(datei(), QByteArray("5\r\n5\r\n10\r\n"));
    ASSERT_TRUE(schreiben(pfad, "sentinel"));
    saveForSessionEnd();
    EXPECT_EQ(datei(), QByteArray("sentinel"));
}

TEST_F(ZantorWindow, GamesBesideAFileThatCannotBeReadNeverOverwriteIt) {
    f.reset();
    // Something of the file's name that cannot be read as a file.
    const QString pfad = statistikpfad(zantor::statistik, dir.path());
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir().mkpath(pfad));
    open();
    spielen(Verluste[0]);
    EXPECT_EQ(f->stand().verlorene_partien, 1);
    EXPECT_EQ(runUntilTheProgramEnds([&] { f->close(); }), 0);
    EXPECT_TRUE(QFileInfo(pfad).isDir());
}

}  // namespace

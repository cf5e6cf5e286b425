#include "frm_Statistik.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <optional>

#include "canvas.h"
#include "controls.h"
#include "statistik_datei.h"
#include "statistik_diagramm.h"
#include "statistik_format.h"
#include "units.h"

namespace kit {

namespace {

constexpr Rgb rot = rgb(255, 0, 0);
constexpr Rgb blau = rgb(0, 0, 255);
constexpr Rgb schwarz = rgb(0, 0, 0);
constexpr Rgb silber = rgb(192, 192, 192);
constexpr Rgb bildfarbe = rgb(128, 255, 255);

struct Beschriftung {
    const char* name;
    const char* text;
    double links, oben, breite, hoehe;
    std::optional<Rgb> farbe = std::nullopt;
    double punkt = 0;  // 0: the default font
    bool fett = false;
    std::optional<Rgb> hintergrund = std::nullopt;
    bool rechts = false;
};

struct Knopf {
    const char* name;
    const char* text;
    double links, oben, breite, hoehe;
    bool fett = false;
};

struct Linie {
    double x1, y, x2;
};

struct Variante {
    double breite, hoehe;
    std::vector<Beschriftung> titel;   // caption labels
    std::vector<Beschriftung> zahlen;  // lbl_Anzahl(0) onwards
    std::optional<Linie> linie;
    Knopf ok, loeschen;
    double bild_links, bild_oben, bild_breite, bild_hoehe;
};

// The window's controls, in the order of Programm.
const Variante& variante(Programm programm) {
    static const Variante rilo{
        6120,
        2730,
        {{"Label(0)", "gewonnene Spiele:", 120, 240, 2175, 255, rot, 9.75, true},
         {"Label(1)", "verlorene Spiele:", 120, 720, 2175, 255, blau, 9.75, true},
         {"Label(2)", "gesamte Spiele:", 120, 1200, 2175, 255, schwarz, 9.75, true},
         {"Label(3)", "Prozent:", 120, 1680, 615, 255},
         {"Label(4)", "Punkte:", 2040, 1680, 615, 255}},
        {{"lbl_Anzahl(0)", "", 2520, 240, 1095, 255, rot, 9.75, true},
         {"lbl_Anzahl(1)", "", 2520, 720, 1095, 255, blau, 9.75, true},
         {"lbl_Anzahl(2)", "", 2520, 1200, 1095, 255, schwarz, 9.75, true},
         {"lbl_Anzahl(3)", "", 960, 1680, 615, 255},
         {"lbl_Anzahl(4)", "", 2880, 1680, 735, 255}},
        Linie{120, 1560, 3720},
        {"cmd_OK", "&OK", 120, 2040, 2295, 495},
        {"cmd_loeschen", "&Löschen", 2760, 2040, 975, 495},
        3960,
        120,
        1935,
        2415};
    static const Variante remis{
        5265,
        2325,
        {{"lbl_Spiele(1)", "gewonnen:", 120, 120, 1095, 255, rot, 9.75, true},
         {"lbl_Spiele(2)", "verloren:", 120, 360, 1095, 255, blau, 9.75, true},
         {"lbl_Spiele(3)", "remis:", 120, 600, 1095, 255, schwarz, 9.75, true},
         {"lbl_Spiele(4)", "Spiele:", 120, 960, 1095, 255, rgb(0, 128, 0), 9.75, true},
         {"lbl_Spiele(5)", "Prozent:", 120, 1440, 1095, 255}},
        {{"lbl_Anzahl(0)", "", 1320, 120, 735, 255, rot, 9.75, true, std::nullopt, true},
         {"lbl_Anzahl(1)", "", 1320, 360, 735, 255, blau, 9.75, true, std::nullopt, true},
         {"lbl_Anzahl(2)", "", 1320, 600, 735, 255, schwarz, 9.75, true, std::nullopt, true},
         {"lbl_Anzahl(3)", "", 1320, 960, 735, 255, rgb(128, 128, 0), 9.75, true, std::nullopt,
          true},
         {"lbl_Anzahl(4)", "", 1320, 1440, 735, 255, std::nullopt, 0, false, std::nullopt, true}},
        Linie{120, 1320, 2160},
        {"cmd_OK", "&OK", 120, 1680, 1095, 495, true},
        {"cmd_loeschen", "&Löschen", 1320, 1680, 855, 495},
        2280,
        120,
        2895,
        2055};
    static const Variante zantor{
        5940,
        3240,
        {{"lbl_gew", "Gewonnene Partien", 120, 240, 1812, 252, rot, 9.75},
         {"lbl_verl", "Verlorene Partien", 120, 720, 1812, 252, blau, 9.75},
         {"lbl_ges", "Gesamte Partien", 120, 1200, 1812, 252, schwarz, 9.75},
         {"lbl_Prozent", "Gewinn-Prozent", 120, 1920, 1812, 252, rgb(0, 64, 0), 9.75}},
        {{"lbl_Anzahl(0)", "", 2160, 240, 1092, 252, rot, 9.75, false, silber},
         {"lbl_Anzahl(1)", "", 2160, 720, 1092, 252, blau, 9.75, false, silber},
         {"lbl_Anzahl(2)", "", 2160, 1200, 1092, 252, schwarz, 9.75, false, silber},
         {"lbl_Anzahl(3)", "", 2160, 1920, 1092, 252, rgb(64, 64, 0), 9.75}},
        Linie{120, 1680, 3120},
        {"cmd_OK", "OK", 1320, 2400, 1932, 612},
        {"cmd_Loeschen", "Löschen", 120, 2400, 972, 372},
        3480,
        120,
        2172,
        2892};
    static const Variante olbrun{5730,
                                 2220,
                                 {{"Label1", "gewonnene Partien:", 240, 360, 1695, 255},
                                  {"Label2", "verlorene Partien:", 240, 720, 1695, 255},
                                  {"Label3", "ausgeglichene Partien:", 240, 1080, 1695, 255}},
                                 {{"lbl_Anzahl(0)", "", 2160, 360, 1095, 255, rot},
                                  {"lbl_Anzahl(1)", "", 2160, 720, 1095, 255, blau},
                                  {"lbl_Anzahl(2)", "", 2160, 1080, 1095, 255}},
                                 std::nullopt,
                                 {"cmd_OK", "OK", 2160, 1440, 1215, 495},
                                 {"cmd_Loeschen", "Löschen", 240, 1440, 1575, 495},
                                 3600,
                                 240,
                                 1935,
                                 1695};
    static const std::array<const Variante*, 5> varianten{&rilo, &remis, &remis, &zantor, &olbrun};
    static_assert(static_cast<std::size_t>(Programm::Olbrun) + 1 == varianten.size());
    return *varianten[static_cast<std::size_t>(programm)];
}

QLabel* beschriftung_setzen(QWidget* eltern, const Beschriftung& b) {
    QLabel* l =
        makeLabel(eltern, b.name, QString::fromUtf8(b.text), b.links, b.oben, b.breite, b.hoehe);
    l->setAlignment((b.rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    if (b.punkt > 0) setFontSize(l, b.punkt, b.fett);
    if (b.farbe || b.hintergrund) setColours(l, b.hintergrund, b.farbe);
    return l;
}

QPushButton* knopf_setzen(QWidget* eltern, const Knopf& k) {
    QPushButton* b =
        makeButton(eltern, k.name, QString::fromUtf8(k.text), k.links, k.oben, k.breite, k.hoehe);
    if (k.fett) setFontSize(b, 9.75, true);
    return b;
}

}  // namespace

frm_Statistik::frm_Statistik(Programm programm, Spielstand& stand, QString verzeichnis,
                             QWidget* hauptfenster)
    : Form(hauptfenster), programm_(programm), stand_(stand), verzeichnis_(std::move(verzeichnis)) {
    const Variante& v = variante(programm);
    setObjectName("frm_Statistik");
    setWindowTitle("Statistik");
    setClientSize(v.breite, v.hoehe);

    // The captions are one group and the counts another: where one needs a smaller font,
    // its whole column gets it.
    for (const Beschriftung& b : v.titel) titel_.push_back(beschriftung_setzen(client(), b));
    fitGroup(titel_);
    for (const Beschriftung& b : v.zahlen) lbl_Anzahl_.push_back(beschriftung_setzen(client(), b));
    if (v.linie) {
        auto* linie = new QWidget(client());
        linie->setObjectName("Line1");
        linie->setGeometry(px(v.linie->x1), px(v.linie->y), px(v.linie->x2 - v.linie->x1), 1);
        setColours(linie, schwarz);
    }
    QPushButton* ok = knopf_setzen(client(), v.ok);
    QPushButton* loeschen = knopf_setzen(client(), v.loeschen);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(loeschen, &QPushButton::clicked, this, &frm_Statistik::loeschen_Click);

    Bild_ = new Canvas(client());
    Bild_->setObjectName("Bild");
    Bild_->setGeometry(unitRect(v.bild_links, v.bild_oben, v.bild_breite, v.bild_hoehe));
    Bild_->setBackground(bildfarbe);
    Bild_->setFont(8.25);
    // An uncovering paints the counts too, so they never disagree with the chart.
    connect(Bild_, &Canvas::paintRequested, this, &frm_Statistik::aktualisieren);

    if (!stand_.Tysk) sprache_anwenden();
    if (hauptfenster) platzieren(*hauptfenster);
}

void frm_Statistik::platzieren(const QWidget& hauptfenster) {
    const QRect haupt = hauptfenster.frameGeometry();
    const Statistiklayout& layout = statistiklayout(programm_);
    double links = units(haupt.x()) + layout.versatz_x;
    double oben = units(haupt.y()) + layout.versatz_y;
    // Keep the title bar reachable when the main window stands near the screen's edge.
    if (const QScreen* screen =
            hauptfenster.screen() ? hauptfenster.screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = screen->availableGeometry();
        links = std::clamp(links, units(frei.left()),
                           std::max(units(frei.left()), units(frei.right() - width())));
        oben = std::clamp(oben, units(frei.top()),
                          std::max(units(frei.top()), units(frei.bottom() - height())));
    }
    placeAt(links, oben);
}

void frm_Statistik::aktualisieren() {
    Beschriftung_malen();
    Bild_malen();
}

void frm_Statistik::showEvent(QShowEvent* event) {
    // Filled before the first paint, so the window never shows empty labels.
    aktualisieren();
    Form::showEvent(event);
}

void frm_Statistik::Beschriftung_malen() {
    const QString dezimal = QLocale().decimalPoint();
    const Statistiktexte texte = statistik_beschriften(stand_, programm_, dezimal.toStdString());
    for (std::size_t i = 0; i < lbl_Anzahl_.size() && i < texte.lbl_Anzahl.size(); ++i) {
        lbl_Anzahl_[i]->setText(QString::fromStdString(texte.lbl_Anzahl[i]));
    }
    fitGroup(lbl_Anzahl_);
    if (texte.punkte) {
        // Handed over at every paint that counts a game: the game may have written its own
        // value meanwhile.
        punkte_ = QString::fromStdString(*texte.punkte);
        emit punkteGeaendert(punkte_);
    }
}

void frm_Statistik::Bild_malen() {
    statistik_diagramm_zeichnen(*Bild_, stand_, programm_);
}

void frm_Statistik::loeschen_Click() {
    Spielstand& s = stand_;
    for (const Statistikfeld feld : statistiklayout(programm_).loeschen) s.*feld = 0;
    // A failed write leaves the old file as it was; there is nothing to tell the player.
    Statistik_speichern(s, programm_, verzeichnis_);
    aktualisieren();
}

void frm_Statistik::sprache_anwenden() {
    for (const Sprachpaar& p : statistiklayout(programm_).sprache) {
        const QString text = QString::fromUtf8(stand_.Tysk ? p.deutsch : p.englisch);
        if (*p.name == '\0') {
            setWindowTitle(text);
        } else if (auto* l = findChild<QLabel*>(p.name)) {
            l->setText(text);
        } else if (auto* b = findChild<QPushButton*>(p.name)) {
            b->setText(text);
            setAccessibleCaption(b, text);
        }
    }
    fitGroup(titel_);
}

}  // namespace kit

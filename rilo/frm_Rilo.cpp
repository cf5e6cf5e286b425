#include "frm_Rilo.h"

#include <QAction>
#include <cstdio>

#include "canvas.h"
#include "common/toolkit/qt_language.h"
#include "common/toolkit/qtext.h"
#include "controls.h"
#include "flatbutton.h"
#include "rilo_beschreibung.h"
#include "rilo_brett.h"
#include "rilo_regeltext.h"

namespace rilo {

using namespace kit;

namespace {

constexpr MenuEntry Optionen[] = {
    {"mnu_Option(1)", QT_TRANSLATE_NOOP("brenk", "&Randlos")},
    // Named by every new game after the setup a click switches to.
    MenuEntry{"mnu_Option(2)", {}}.startingAs("&T-Aufstellung"),
};

constexpr MenuEntry Abweichungen[] = {
    standard(Command::statistics).named("mnu_Option(3)"),
};

constexpr const char* T_Aufstellung = QT_TRANSLATE_NOOP("brenk", "&T-Aufstellung");
constexpr const char* Y_Aufstellung = QT_TRANSLATE_NOOP("brenk", "&Y-Aufstellung");

constexpr Rgb Brettfarbe = rgb(255, 0, 255);

const Brettparameter Rilo_Fenster{
    .spiel = rilo::beschreibung,
    .titel = "Rilo",
    .skala_breite = 495,
    .skala_hoehe = 400,
    .aussen_breite = 7545,
    .aussen_hoehe = 6735,
    .optionen = Optionen,
    .abweichungen = Abweichungen,
    .wurfknopf = {240, 4320, 1935, 12, true},
    .bild_hintergrund = Brettfarbe,
    .dunkel_rand = 3,
    .emblem_klein = {beschreibung.emblem, 440, 380, 7, Rot},
};

}  // namespace

frm_Rilo::frm_Rilo(Brettumgebung umgebung) : Brettspiel(Rilo_Fenster, std::move(umgebung)) {
    lbl_Punkte_ = makeLabel(client(), "lbl_Punkte", QString(), 240, 5160, 1935, 375);
    setColours(lbl_Punkte_, Schwarz, rgb(0, 255, 255));
    setFontSize(lbl_Punkte_, 12, true);
    lbl_Punkte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Punkte_->setFrameStyle(QFrame::Box | QFrame::Plain);

    lbl_Meldungen_ = meldungen_anlegen(240, 5640, 1935, 255);
    setColours(lbl_Meldungen_, Gruen, Rot);
    setFontSize(lbl_Meldungen_, 9.75);

    QAction* randlos = befehl("mnu_Option(1)");
    randlos->setCheckable(true);
    connect(randlos, &QAction::triggered, this, [this] { option_umschalten(1); });
    connect(befehl("mnu_Option(2)"), &QAction::triggered, this, [this] { option_umschalten(2); });

    starten();
}

Brettbild frm_Rilo::bildmass() const {
    return Brettbild{Feldgroesse, RiloRegeln::Groesse, regeln.randlos};
}

void frm_Rilo::option_umschalten(int index) {
    ausfuehren([this, index] {
        if (index == 1) {
            regeln.randlos_umschalten();
        } else {
            regeln.aufstellung_umschalten();
        }
    });
    // The check mark follows the board even when the click came while busy.
    befehl("mnu_Option(1)")->setChecked(regeln.randlos);
}

// ---- The board ----

void frm_Rilo::bild_malen() {
    bild_platzieren();
    const Brettbild b = bildmass();
    kit::brett_zeichnen(Bild(), b);
    for (int c = 1; c <= RiloRegeln::Groesse; ++c)
        stein_malen(c, regeln.stein_zeile[c], Steinfarbe::blau);
    // Last, so that the red piece covers a stone that has just hit it, as its flash left it,
    // when the statistics window uncovers the board at the end of the game.
    stein_malen(regeln.rilo_spalte, regeln.rilo_zeile, Steinfarbe::rot);
    zahlenreihe_zeichnen(flaeche());
}

void frm_Rilo::stein_malen(int spalte, int zeile, std::optional<Steinfarbe> farbe) {
    // Erased by the same circle in the board's colour, which the canvas wipes clean.
    const Rgb fuellung = !farbe ? Brettfarbe : *farbe == Steinfarbe::rot ? Steinrot : Steinblau;
    kit::stein_zeichnen(Bild(), bildmass(), {zeile, spalte}, fuellung,
                        farbe ? Schwarz : Brettfarbe);
}

void frm_Rilo::bild_gedrueckt(Qt::MouseButton, double x, double y) {
    if (!regeln.Spieler) return;
    // Half a screen pixel in the picture's scale: a click on a drawn grid line is on the line.
    const double linie = bildmass().mass() / std::max(1, Bild().width()) / 2;
    const auto s =
        klick_schritt(x, y, regeln.rilo_spalte, regeln.rilo_zeile, regeln.randlos, linie);
    if (s) regeln.rilo_ziehen(s->dx, s->dy);
}

Brettfeld frm_Rilo::cursor_anfang() const {
    return {regeln.rilo_zeile, regeln.rilo_spalte};
}

Cursorraster frm_Rilo::cursor_raster() const {
    // The borderless board's margins left and right are steps over the edge.
    if (regeln.randlos) return {.erste_spalte = 0, .letzte_spalte = RiloRegeln::Groesse + 1};
    return {};
}

Feldinhalt frm_Rilo::feldinhalt(Brettfeld feld) const {
    // A stone on the red piece's field has hit it: that is what happened there, though the
    // piece is drawn over the stone.
    if (feld.spalte >= 1 && feld.spalte <= RiloRegeln::Groesse &&
        regeln.stein_zeile[feld.spalte] == feld.zeile)
        return Feldinhalt::blau;
    if (feld.zeile == regeln.rilo_zeile && feld.spalte == regeln.rilo_spalte)
        return Feldinhalt::figur;
    return Feldinhalt::leer;
}

void frm_Rilo::fenster_malen() {
    // Rilo draws its small emblem only for a pass and on the dark background.
    zahlenreihe_zeichnen(flaeche());
}

void frm_Rilo::statistik_gemeldet(const QString& text) {
    lbl_Punkte_->setText(text);
}

void frm_Rilo::stand_zeigen() {
    Brettfenster::stand_zeigen();
    punkte_zeigen(regeln.punktetext());
}

QString frm_Rilo::regeltext() const {
    return QString::fromStdString(rilo_regeltext(translated(Regeltext_deutsch).toStdString()));
}

// ---- What the rules show ----

void frm_Rilo::anzeige_zuruecksetzen() {
    zeichnung_loeschen(true);
}

void frm_Rilo::aufstellung_beschriften(bool y_aufstellung) {
    befehl("mnu_Option(2)")->setText(translated(y_aufstellung ? T_Aufstellung : Y_Aufstellung));
}

void frm_Rilo::brett_zeichnen() {
    // Before the first show the board's own paint follows at once; drawing it here as well
    // would only slow the start.
    if (Bild().isVisible()) bild_malen();
}

void frm_Rilo::punkte_zeigen(std::string_view text) {
    lbl_Punkte_->setText(qtext(text));
}

void frm_Rilo::wurf_zeigen(const Wurf& wurf) {
    wurf_anzeigen(wurf, regeln.randlos);
}

void frm_Rilo::stein_bewegt(int spalte, int alte_zeile, int neue_zeile) {
    stein_malen(spalte, alte_zeile, std::nullopt);
    stein_malen(spalte, neue_zeile, Steinfarbe::blau);
}

void frm_Rilo::rilo_bewegt(int alte_spalte, int alte_zeile, int neue_spalte, int neue_zeile) {
    stein_malen(alte_spalte, alte_zeile, std::nullopt);
    stein_malen(neue_spalte, neue_zeile, Steinfarbe::rot);
}

void frm_Rilo::verzicht_zeigen() {
    emblem_zeichnen(flaeche(), parameter().emblem_klein);
}

void frm_Rilo::blinken(Blinkart art, int spalte, int zeile) {
    std::optional<Steinfarbe> gezeigt;
    for (int i = 1; i <= Blinkschritte; ++i) {
        const Steinfarbe farbe = blinkfarbe(art, i);
        // Erasing a piece and drawing it again in the colour it shows changes no pixel, and
        // without the drawing the wait costs next to nothing.
        if (farbe != gezeigt) {
            stein_malen(spalte, zeile, std::nullopt);
            stein_malen(spalte, zeile, farbe);
            gezeigt = farbe;
        }
        uhr().waitFor(Blinkpause);
    }
}

}  // namespace rilo

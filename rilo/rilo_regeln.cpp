#include "rilo_regeln.h"

#include <cstdlib>

#include "rilo_beschreibung.h"

namespace rilo {

using namespace kit;

std::string_view meldungstext(Meldung m) {
    return Meldungstexte[static_cast<std::size_t>(m)].deutsch;
}

RiloRegeln::RiloRegeln(RandomSource& zufall, Spielstand& spielstand, RiloAnzeige& anzeige)
    : geld(spielstand), stand(spielstand), zufall_(zufall), anzeige_(anzeige) {
    steine_aufstellen();
}

void RiloRegeln::steine_aufstellen() {
    rilo_spalte = 5;
    rilo_zeile = Groesse;
    for (int i = 1; i <= Groesse; ++i)
        stein_zeile[i] = static_cast<std::int16_t>(y_aufstellung ? 5 - std::abs(5 - i) : 1);
}

void RiloRegeln::meldung(Meldung m) {
    meldungen = meldungstext(m);
    anzeige_.meldung_zeigen(meldungen);
}

void RiloRegeln::neues_spiel() {
    // The red piece to (5, 9), the stones in their setup.
    steine_aufstellen();
    anzeige_.anzeige_zuruecksetzen();
    anzeige_.aufstellung_beschriften(y_aufstellung);
    meldung(Meldung::keine);
    geld.einsatz_aenderbar = true;
    anzeige_.geldmenue_freigeben(true);
    anzeige_.brett_zeichnen();
    Spieler = false;
    meldung(Meldung::wuerfeln);
}

void RiloRegeln::wurf_ausfuehren() {
    if (!Wurf_bezahlt(geld, anzeige_)) return;
    // The red piece has not moved since the last throw.
    if (Spieler) return;
    // From the game's first throw on the stake is fixed, even in a money window still open
    // beside the game.
    geld.einsatz_aenderbar = false;
    const Wurf wurf = Wurf_gemischt(zufall_);
    anzeige_.wurf_zeigen(wurf);
    meldung(Meldung::ziehen);
    Spieler = true;
    // The three numbers move their stones in order; a lost game stops the rest.
    for (int k = 1; k <= 3; ++k)
        if (stein_ziehen(wurf.Zahl(k))) return;
    anzeige_.ereignisse_verarbeiten();
    anzeige_.geldmenue_freigeben(false);
}

bool RiloRegeln::stein_ziehen(int c) {
    const int alt = stein_zeile[c];
    ++stein_zeile[c];
    anzeige_.stein_bewegt(c, alt, stein_zeile[c]);
    // A stone that reaches the bottom row ends the game.
    if (stein_zeile[c] == Groesse) {
        verloren(Blinkart::stein_unten, c, Groesse);
        return true;
    }
    // The stone came to stand right of the red piece.
    if (c == rilo_spalte + 1 && stein_zeile[c] == rilo_zeile) {
        rilo_zurueck();
        zaehlen(stand.Punkte, -1);
    }
    // Over the edge the stone of column 9 is the left neighbour of column 1; no point lost.
    if (randlos && rilo_spalte == 1 && stein_zeile[Groesse] == rilo_zeile) rilo_zurueck();
    // Left of the red piece.
    if (rilo_spalte == c + 1 && stein_zeile[c] == rilo_zeile) {
        rilo_zurueck();
        zaehlen(stand.Punkte, -1);
    }
    // The stone of column 1 as the right neighbour of column 9.
    if (randlos && rilo_spalte == Groesse && stein_zeile[1] == rilo_zeile) rilo_zurueck();
    // The red piece had passed this stone, and its column was thrown.
    if (c == rilo_spalte && stein_zeile[c] > rilo_zeile) {
        rilo_zurueck();
        zaehlen(stand.Punkte, -1);
    }
    punkte_zeigen();
    // The stone landed on the red piece.
    if (c == rilo_spalte && stein_zeile[c] == rilo_zeile) {
        verloren(Blinkart::rilo_getroffen, rilo_spalte, rilo_zeile);
        return true;
    }
    return false;
}

void RiloRegeln::rilo_zurueck() {
    const int alte_zeile = rilo_zeile;
    rilo_zeile = Groesse;
    anzeige_.rilo_bewegt(rilo_spalte, alte_zeile, rilo_spalte, rilo_zeile);
    nachbarn_zuruecksetzen();
}

void RiloRegeln::rilo_ziehen(int dx, int dy) {
    if (!Spieler) return;
    // Steps of more than one field cannot come from a click on the board.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return;

    if (dx == 0 && dy == 0) {
        // The pass.
        anzeige_.verzicht_zeigen();
    } else {
        const int zeile = rilo_zeile + dy;
        int spalte = rilo_spalte + dx;
        if (randlos) {
            if (spalte == 0) spalte = Groesse;
            if (spalte == Groesse + 1) spalte = 1;
        } else if (spalte < 1 || spalte > Groesse) {
            // The ordinary board has no field there.
            return;
        }
        if (zeile < 1 || zeile > Groesse) return;
        if (dx == 0 && stein_zeile[rilo_spalte] == zeile) return;
        if (dx != 0 && dy != 0 && stein_zeile[spalte] == zeile) return;
        const int alte_spalte = rilo_spalte;
        const int alte_zeile = rilo_zeile;
        rilo_spalte = static_cast<std::int16_t>(spalte);
        rilo_zeile = static_cast<std::int16_t>(zeile);
        anzeige_.rilo_bewegt(alte_spalte, alte_zeile, rilo_spalte, rilo_zeile);
        nachbarn_zuruecksetzen();
    }
    // The top row reached wins.
    if (rilo_zeile == 1) {
        gewonnen();
        return;
    }
    Spieler = false;
    meldung(Meldung::wuerfeln);
}

int RiloRegeln::nachbarspalte(int spalte, int richtung) const {
    const int n = spalte + richtung;
    if (n >= 1 && n <= Groesse) return n;
    if (!randlos) return 0;
    return n < 1 ? Groesse : 1;
}

void RiloRegeln::nachbarn_zuruecksetzen() {
    for (int richtung : {-1, +1}) {
        const int n = nachbarspalte(rilo_spalte, richtung);
        if (n == 0 || stein_zeile[n] != rilo_zeile) continue;
        const int alt = stein_zeile[n];
        stein_zeile[n] = 1;
        anzeige_.stein_bewegt(n, alt, 1);
        zaehlen(stand.Punkte, +1);
    }
    punkte_zeigen();
}

std::string RiloRegeln::punktetext() const {
    std::int64_t wert = stand.Punkte;
    if (stand.gesamte_partien != 0)
        wert += std::int64_t{100} * stand.gewonnene_partien / stand.gesamte_partien;
    return wert == 0 ? std::string() : std::to_string(wert);
}

void RiloRegeln::punkte_zeigen() {
    anzeige_.punkte_zeigen(punktetext());
}

// The money window opens beside the game after a settled stake.
void RiloRegeln::gewonnen() {
    Partie_beenden(stand, anzeige_, Partieausgang::gewonnen, {rilo::statistik}, [&] {
        anzeige_.blinken(Blinkart::sieg, rilo_spalte, rilo_zeile);
        meldung(Meldung::gewonnen);
    });
    neues_spiel();
}

void RiloRegeln::verloren(Blinkart art, int spalte, int zeile) {
    Partie_beenden(stand, anzeige_, Partieausgang::verloren, {rilo::statistik}, [&] {
        anzeige_.blinken(art, spalte, zeile);
        meldung(Meldung::verloren);
    });
    neues_spiel();
}

void RiloRegeln::randlos_umschalten() {
    randlos = !randlos;
    neues_spiel();
}

void RiloRegeln::aufstellung_umschalten() {
    y_aufstellung = !y_aufstellung;
    neues_spiel();
}

}  // namespace rilo

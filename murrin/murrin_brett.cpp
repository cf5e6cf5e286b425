#include "murrin_brett.h"

#include <cmath>

namespace murrin {

using namespace kit;

std::optional<Feld> feld_bei(double x, double y) {
    const double zeile = std::floor(y / Feldgroesse) + 1;
    const double spalte = std::floor(x / Feldgroesse) + 1;
    if (zeile < 1 || zeile > MurrinRegeln::Groesse || spalte < 1 || spalte > MurrinRegeln::Groesse)
        return std::nullopt;
    return Feld{static_cast<int>(zeile), static_cast<int>(spalte)};
}

Rgb feldfarbe(int zeile, int spalte) {
    switch (MurrinRegeln::feldart(zeile, spalte)) {
        case MurrinRegeln::Feldart::diagonal:
            return Diagonalgrau;
        case MurrinRegeln::Feldart::gruppe:
            return Hellgrau;
        case MurrinRegeln::Feldart::andere:
            break;
    }
    return Brettgrau;
}

double einzug(int zeile, int spalte) {
    // The group {1, 5, 9} keeps a narrower border than {2, 6, 7} and {3, 4, 8}.
    const bool eins_fuenf_neun = zeile % 4 == 1 && spalte % 4 == 1;
    return eins_fuenf_neun ? 5 : 15;
}

void Brettbild::malen(const MurrinRegeln::Brett& rote, const MurrinRegeln::Brett& blaue) {
    s_.setScale(0, 0, Brettskala, Brettskala);
    for (int i = 1; i < MurrinRegeln::Groesse; ++i) {
        const double at = Feldgroesse * i;
        s_.line(at, 0, at, Brettskala, Schwarz, 1);
        s_.line(0, at, Brettskala, at, Schwarz, 1);
    }
    for (int zeile = 1; zeile <= MurrinRegeln::Groesse; ++zeile) {
        for (int spalte = 1; spalte <= MurrinRegeln::Groesse; ++spalte) {
            if (MurrinRegeln::feldart(zeile, spalte) != MurrinRegeln::Feldart::gruppe) continue;
            const double e = einzug(zeile, spalte);
            gefuellt(Feldgroesse * (spalte - 1) + e, Feldgroesse * (zeile - 1) + e,
                     Feldgroesse * spalte - e, Feldgroesse * zeile - e, Hellgrau, 1, Hellgrau);
        }
    }
    for (int i = 0; i < MurrinRegeln::Groesse; ++i)
        gefuellt(Feldgroesse * i, Feldgroesse * i, Feldgroesse * (i + 1), Feldgroesse * (i + 1),
                 Schwarz, 2, Diagonalgrau);
    // Ten units short of the far corner, so the thick line stays inside the picture.
    s_.rectangle(0, 0, Brettskala - 10, Brettskala - 10, Schwarz, 3);
    for (int spalte = 1; spalte <= MurrinRegeln::Groesse; ++spalte) {
        for (int zeile = 1; zeile <= MurrinRegeln::Groesse; ++zeile) {
            if (rote[zeile][spalte] != 0) stein_zeichnen(zeile, spalte, Steinfarbe::rot);
            if (blaue[zeile][spalte] != 0) stein_zeichnen(zeile, spalte, Steinfarbe::blau);
        }
    }
}

void Brettbild::stein_zeichnen(int zeile, int spalte, Steinfarbe farbe) {
    kreis(zeile, spalte, Schwarz, farbe == Steinfarbe::rot ? Rot : Blau);
}

void Brettbild::blitz_zeichnen(int zeile, int spalte, Rgb umriss) {
    kreis(zeile, spalte, umriss, fuellfarbe_);
}

void Brettbild::feld_leeren(int zeile, int spalte) {
    const Rgb schatten = feldfarbe(zeile, spalte);
    kreis(zeile, spalte, schatten, schatten);
}

void Brettbild::gefuellt(double x1, double y1, double x2, double y2, Rgb umriss, int breite,
                         Rgb fuellung) {
    s_.rectangle(x1, y1, x2, y2, umriss, breite, fuellung);
    fuellfarbe_ = fuellung;
}

void Brettbild::kreis(int zeile, int spalte, Rgb umriss, Rgb fuellung) {
    s_.circle(feldmitte(spalte), feldmitte(zeile), Steinradius, umriss, 3, fuellung);
    fuellfarbe_ = fuellung;
}

}  // namespace murrin

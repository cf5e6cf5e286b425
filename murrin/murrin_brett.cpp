/*
 * Draws the board picture and turns points on it into fields, in the units of Brettmass. malen
 * works from back to front, so each layer may cover the one before: light fields, grid, diagonal,
 * frame, stones. Filled shapes go through gefuellt or kreis, which note their colour in
 * fuellfarbe_, and blitz_zeichnen later fills with it.
 */
#include "murrin_brett.h"

#include <cmath>

namespace murrin {

using namespace kit;

std::optional<Brettfeld> feld_bei(double x, double y) {
    // A point on a grid line belongs to the field below or right of it: 500 gives 2. floor turns
    // -1 into row 0, which is rejected, where a plain cast would give row 1.
    const double zeile = std::floor(y / Brettmass.feldgroesse) + 1;
    const double spalte = std::floor(x / Brettmass.feldgroesse) + 1;
    // Tested while still double, so a value too large for int never reaches the cast.
    if (zeile < 1 || zeile > MurrinRegeln::Groesse || spalte < 1 || spalte > MurrinRegeln::Groesse)
        return std::nullopt;
    return Brettfeld{static_cast<int>(zeile), static_cast<int>(spalte)};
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
    // Within 1 to 9 only 1, 5 and 9 leave 1 when divided by 4. Row 1, column 5 gives 5; row 2,
    // column 6 gives 15.
    return eins_fuenf_neun ? 5 : 15;
}

void Murrinbild::malen(const MurrinRegeln::Brett& rote, const MurrinRegeln::Brett& blaue) {
    const double F = Brettmass.feldgroesse, S = Brettmass.mass();
    // The other drawing methods rely on this scale and do not set it themselves.
    s_.setScale(0, 0, S, S);
    for (int zeile = 1; zeile <= MurrinRegeln::Groesse; ++zeile) {
        for (int spalte = 1; spalte <= MurrinRegeln::Groesse; ++spalte) {
            if (MurrinRegeln::feldart(zeile, spalte) != MurrinRegeln::Feldart::gruppe) continue;
            const double e = einzug(zeile, spalte);
            // Row 1, column 5 fills x from 2005 to 2495 and y from 5 to 495.
            gefuellt(F * (spalte - 1) + e, F * (zeile - 1) + e, F * spalte - e, F * zeile - e,
                     Hellgrau, 1, Hellgrau);
        }
    }
    // The grid over the light fields: their insets are a pixel or less on screen, and a
    // rounded edge would cover the line between two of them.
    for (int i = 1; i < MurrinRegeln::Groesse; ++i) {
        const double at = F * i;
        s_.line(at, 0, at, S, Schwarz, 1);
        s_.line(0, at, S, at, Schwarz, 1);
    }
    // After the grid, so that the thicker borders lie over its lines.
    for (int i = 0; i < MurrinRegeln::Groesse; ++i)
        gefuellt(F * i, F * i, F * (i + 1), F * (i + 1), Schwarz, 2, Diagonalgrau);
    // Ten units short of the far corner, so the thick line stays inside the picture.
    s_.rectangle(0, 0, S - 10, S - 10, Schwarz, 3);
    for (int spalte = 1; spalte <= MurrinRegeln::Groesse; ++spalte) {
        for (int zeile = 1; zeile <= MurrinRegeln::Groesse; ++zeile) {
            if (rote[zeile][spalte] != 0) stein_zeichnen(zeile, spalte, Steinfarbe::rot);
            if (blaue[zeile][spalte] != 0) stein_zeichnen(zeile, spalte, Steinfarbe::blau);
        }
    }
}

void Murrinbild::stein_zeichnen(int zeile, int spalte, Steinfarbe farbe) {
    kreis(zeile, spalte, Schwarz, farbe == Steinfarbe::rot ? Steinrot : Steinblau);
}

void Murrinbild::blitz_zeichnen(int zeile, int spalte, Rgb umriss) {
    // kreis stores the same fill again, so it lasts through all rounds. If one move captures two
    // stones, the second flashes in the shade feld_leeren used for the first.
    kreis(zeile, spalte, umriss, fuellfarbe_);
}

void Murrinbild::feld_leeren(int zeile, int spalte) {
    const Rgb schatten = feldfarbe(zeile, spalte);
    // The outline takes the shade too, or the ring of the last flash would remain.
    kreis(zeile, spalte, schatten, schatten);
}

void Murrinbild::gefuellt(double x1, double y1, double x2, double y2, Rgb umriss, int breite,
                          Rgb fuellung) {
    s_.rectangle(x1, y1, x2, y2, umriss, breite, fuellung);
    fuellfarbe_ = fuellung;
}

void Murrinbild::kreis(int zeile, int spalte, Rgb umriss, Rgb fuellung) {
    // Stones, flashes and erasing share centre, radius and line width, so each circle covers the
    // one before.
    s_.circle(Brettmass.mitte_x(spalte), Brettmass.mitte_y(zeile), Steinradius, umriss, 3,
              fuellung);
    fuellfarbe_ = fuellung;
}

}  // namespace murrin

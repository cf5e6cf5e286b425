/*
 * Turns board fields, throws and the dark background into calls on a Surface. The board functions
 * share the picture's scale, which brett_zeichnen sets, so it has to run before stones and lines
 * are added. wurf_zeigen relies on the Wurfanzeige it is given to know which dice to erase, and
 * updates it for the next throw.
 */
#include "brettbild.h"

#include <string>

namespace kit {

void brett_zeichnen(Surface& bild, const Brettbild& b) {
    const double m = b.mass(), f = b.feldgroesse, r = b.rand();
    bild.clear();
    bild.setScale(0, 0, m, m);
    for (int i = 1; i < b.felder; ++i)
        bild.line(r + f * i, r, r + f * i, r + f * b.felder, Schwarz, 1);
    // Borderless, the outer row lines are needed as well, since the frame does not reach into the
    // margins: 10 lines for 9 fields, at 500 to 5000.
    if (b.randlos) {
        // The row lines run on through the margins, so the wrap over the edge reads as a row.
        for (int i = 1; i <= b.felder + 1; ++i) bild.line(0, f * i, m, f * i, Schwarz, 1);
    } else {
        for (int i = 1; i < b.felder; ++i) bild.line(0, f * i, m, f * i, Schwarz, 1);
    }
    const double ende = r + f * b.felder - 10;
    bild.rectangle(r, r, ende, ende, Schwarz, 3);
}

// Here rand is the outline's colour, not the margin of Brettbild::rand(), which comes in through
// mitte_x and mitte_y.
void stein_zeichnen(Surface& bild, const Brettbild& b, Brettfeld feld, Rgb fuellung, Rgb rand) {
    bild.circle(b.mitte_x(feld.spalte), b.mitte_y(feld.zeile), Steinradius, rand, 3, fuellung);
}

void strich_zeichnen(Surface& bild, const Brettbild& b, Brettfeld von, Brettfeld bis) {
    bild.line(b.mitte_x(von.spalte), b.mitte_y(von.zeile), b.mitte_x(bis.spalte),
              b.mitte_y(bis.zeile), Schwarz, 3);
}

// With bild_links at 168, column 1 spans 175 to 195, or 204 to 220 borderless.
Spaltenmarke spaltenmarke(const Wurfparameter& p, int spalte) {
    const double L = p.bild_links;
    if (p.randlos) return {27.0 * spalte + L + 9, 27.0 * spalte + L + 25};
    return {33.0 * spalte + L - 26, 33.0 * spalte + L - 6};
}

void wurf_zeigen(Surface& fenster, Wurfanzeige& anzeige, const Wurf& wurf, const Wurfparameter& p) {
    constexpr std::array<double, 3> x{250, 290, 330};
    constexpr double y = 330;
    constexpr Rgb Marke = rgb(255, 0, 255);
    const Rgb bg = fenster.background();
    const Rgb vorne = ist_dunkel(fenster) ? Gruen : classic::c5;

    // Erasing comes first and needs the numbers still on screen; drawn later, it would wipe parts
    // of the new dice.
    for (std::size_t k = 0; k < 3; ++k)
        augen_zeichnen(fenster, anzeige.letzter_wurf[k], x[k], y, bg, Ringstil);
    for (std::size_t k = 0; k < 3; ++k)
        augen_zeichnen(fenster, wurf.zahl[k], x[k], y, vorne, Ringstil);
    anzeige.letzter_wurf = wurf.zahl;

    const int w1 = wurf.Zahl(1), w2 = wurf.Zahl(2), w3 = wurf.Zahl(3);
    const int d1 = wurf.Wuerfel(1), d2 = wurf.Wuerfel(2), d3 = wurf.Wuerfel(3);
    // The near corner follows Wuerfel, the far one Zahl: 2 and 7 give a red square from 30 to 100.
    fenster.rectangle(10 * (d1 + 1), 10 * (d1 + 1), 10 * w1 + 30, 10 * w1 + 30, Rot, 4);
    fenster.rectangle(10 * (d2 + 2), 10 * (d2 + 2), 10 * w2 + 20, 10 * w2 + 20, Gruen, 4);
    fenster.rectangle(10 * (d3 + 3), 10 * (d3 + 3), 10 * w3 + 10, 10 * w3 + 10, Blau, 4);

    balken_zeichnen(fenster, anzeige.zaehler, w1, w2, w3);

    // The old marks are not remembered, so both rows are cleared in each column.
    for (int c = 1; c <= 9; ++c) {
        const Spaltenmarke m = spaltenmarke(p, c);
        fenster.rectangle(m.x1, 25, m.x2, 30, bg, 2);
        fenster.rectangle(m.x1, 15, m.x2, 20, bg, 2);
    }
    for (int w : {w1, w2, w3}) {
        const Spaltenmarke m = spaltenmarke(p, w);
        fenster.rectangle(m.x1, 25, m.x2, 30, Marke, 2);
    }
    // 0 means no double. 4, 4, 7 gives 4 by the first test and 4, 7, 7 gives 7 by the second;
    // three equal numbers pass both with the same value.
    int pasch = 0;
    if (w1 == w2 || w1 == w3) pasch = w1;
    if (w2 == w3) pasch = w2;
    if (pasch != 0) {
        const Spaltenmarke m = spaltenmarke(p, pasch);
        fenster.rectangle(m.x1, 15, m.x2, 20, Marke, 2);
    }
}

void dunkel_zeichnen(Surface& fenster, std::string_view name, double breite, double rechter_rand) {
    fenster.setBackground(Dunkel);
    fenster.clear();
    fenster.setTextColour(classic::c5);
    constexpr std::array<double, 9> groessen{14, 12, 12, 10, 10, 8, 8, 8, 8};
    for (double pt : groessen) {
        fenster.setFont(pt);
        // Only x is reset; y stays where the last print left it.
        fenster.setPrintPosition(3, fenster.printY());
        fenster.print("Brenk'sche Würfel");
    }
    fenster.setFont(8);
    // Measured after the font is set to 8 point, the size the name is printed in.
    const double breite_name = fenster.textWidth(name);
    fenster.setPrintPosition(0, 0);
    for (int i = 0; i < 31; ++i) {
        fenster.setPrintPosition(breite - (breite_name + rechter_rand), fenster.printY());
        fenster.print(name);
    }
}

}  // namespace kit

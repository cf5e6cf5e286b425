/*
 * Draws the board on a Surface in two ways: Fenster_malen builds the whole picture from the state
 * it is given, while the other drawing functions paint over what is already there. A stone
 * disappears when its ring is drawn again in the colour of the disc below, which is why full and
 * partial painting both take that colour from Klassenfarbe.
 */
#include "zantor_zeichnen.h"

#include <string>
#include <utility>

#include "zantor_beschreibung.h"
#include "zeichnen.h"

namespace zantor {

using namespace kit;

namespace {

constexpr Rgb Zentrumgrau = rgb(124, 124, 124);
constexpr Rgb Nummerngrau = rgb(126, 126, 126);
constexpr Rgb Emblemfarbe = rgb(126, 10, 255);

// A stone's ring at 350 lies within the number disc at 410, which covers it and leaves the field's
// outline at 500 standing.
constexpr double Feldradius = 500;
constexpr double Nummernradius = 410;
constexpr double Steinradius = 350;
constexpr double Nummernschrift = 15;

// The moves of the star, then the three triangles in their colours.
constexpr std::array<std::pair<int, int>, 9> Sternlinien{
    {{1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 2}, {2, 4}, {4, 6}, {6, 8}, {8, 1}}};
struct Dreieck {
    Rgb farbe;
    int a, b, c;
};
// Grouped and coloured as in Klassenfarbe; these are also the triangles that lose the game.
constexpr Dreieck Dreiecke[] = {{Blau, 1, 4, 7}, {Gruen, 3, 6, 9}, {Rot, 2, 5, 8}};
constexpr int Scheibenfolge[] = {5, 2, 8, 3, 6, 9, 7, 4, 1};

void Linie(Surface& s, int a, int b, Rgb farbe) {
    s.line(Feld_X[a], Feld_Y[a], Feld_X[b], Feld_Y[b], farbe, 3);
}

void Ring(Surface& s, int feld, Rgb farbe) {
    s.circle(Feld_X[feld], Feld_Y[feld], Steinradius, farbe, 7);
}

}  // namespace

Rgb Klassenfarbe(int feld) {
    if (feld == Zentrum) return Zentrumgrau;
    static constexpr Rgb farben[] = {Blau, Rot, Gruen};
    // Field 8 gives 7 % 3 = 1, red. The centre has to leave earlier, as -1 % 3 would index before
    // the array.
    return farben[(feld - 1) % 3];
}

void Fenster_malen(Surface& s, bool gezeichnet, const std::array<std::uint8_t, 10>& Nummer,
                   const std::array<Stein, 10>& Belegung) {
    // Lines run from field centre to field centre, so they come first and the discs cover their
    // ends.
    for (const auto& [a, b] : Sternlinien) Linie(s, a, b, Schwarz);
    for (const Dreieck& d : Dreiecke) {
        Linie(s, d.a, d.b, d.farbe);
        Linie(s, d.b, d.c, d.farbe);
        Linie(s, d.c, d.a, d.farbe);
    }
    s.circle(Feld_X[Zentrum], Feld_Y[Zentrum], Feldradius, Schwarz, 3, Zentrumgrau);
    for (const int k : Scheibenfolge)
        s.circle(Feld_X[k], Feld_Y[k], Feldradius, Schwarz, 3, Klassenfarbe(k));
    if (gezeichnet) {
        Nummern_schreiben(s, Nummer);
        Steine_zeichnen(s, Belegung);
    }
    emblem_zeichnen(s, emblem, 7100, 6300, 120, Emblemfarbe);
}

void Nummern_zeichnen(Surface& s, const std::array<std::uint8_t, 10>& Nummer) {
    s.setFont(Nummernschrift, true);
    // Starts at the centre because Pirk may have stood there when the last game ended.
    for (int k = 0; k <= Ringfelder; ++k) {
        const Rgb farbe = k == Zentrum ? Nummerngrau : Klassenfarbe(k);
        s.circle(Feld_X[k], Feld_Y[k], Nummernradius, farbe, 7, farbe);
    }
    Nummern_schreiben(s, Nummer);
}

void Nummern_schreiben(Surface& s, const std::array<std::uint8_t, 10>& Nummer) {
    s.setTextColour(Schwarz);
    for (int k = 1; k <= Ringfelder; ++k) {
        s.setPrintPosition(Feld_X[k] - 250, Feld_Y[k] - 250);
        std::string text = " ";  // the blank a number is written with
        text += std::to_string(Nummer[k]);
        s.print(text, false);
    }
}

void Steine_zeichnen(Surface& s, const std::array<Stein, 10>& Belegung) {
    for (int k = 0; k <= Ringfelder; ++k) {
        if (Belegung[k] == Stein::schwarz) Ring(s, k, Schwarz);
        if (Belegung[k] == Stein::Pirk) Ring(s, k, Weiss);
    }
}

void Pirkzug_zeichnen(Surface& s, int von, int nach) {
    Ring(s, nach, Weiss);
    Ring(s, von, Klassenfarbe(von));
}

void Schwarzzug_zeichnen(Surface& s, int von, int nach) {
    // The colour must be that of von, since a step changes the class: from 8 to 1 it goes from red
    // to blue.
    Ring(s, von, Klassenfarbe(von));
    Ring(s, nach, Schwarz);
}

}  // namespace zantor

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "spielstand.h"
#include "surface.h"
#include "text.h"

namespace kit {

// One value of a statistics file: which field of the Spielstand it holds.
using Statistikfeld = std::int32_t Spielstand::*;

// What one number label of the statistics window shows.
enum class Statistikwert {
    gewonnen,
    verloren,
    unentschieden,  // the program's third count
    gesamt,
    anteil,             // the share won in percent; "000" before the first game
    anteil_remis_halb,  // the share won, a draw counting half; ".00" before the first game
    punkte,             // the share won plus the points, "000" before the first game
};

// A caption of the language switch: the control's object name ("" for the window title) and
// its text (German, marked), set whenever the window shows another language than German at
// start, over the window's own.
struct Sprachbeschriftung {
    const char* name;
    const char* text;
};

// The colours of won and lost games in every statistics window and its chart.
inline constexpr Rgb Farbe_gewonnen = Rot;
inline constexpr Rgb Farbe_verloren = Blau;

// A label of the statistics window; places and sizes in units. Its text is the German caption
// at start, marked; another language shows it looked up.
struct Statistikbeschriftung {
    const char* name;
    const char* text;
    double links, oben, breite, hoehe;
    std::optional<Rgb> farbe = std::nullopt;
    double punkt = 0;  // 0: the default font
    bool fett = false;
    std::optional<Rgb> hintergrund = std::nullopt;
    bool rechts = false;
};

struct Statistikknopf {
    const char* name;
    const char* text;
    double links, oben, breite, hoehe;
    bool fett = false;
};

// The separator line above the share.
struct Statistiklinie {
    double x1, y, x2;
};

// The controls of the statistics window.
struct Statistikfenster {
    double breite, hoehe;                           // client size
    std::span<const Statistikbeschriftung> titel;   // caption labels
    std::span<const Statistikbeschriftung> zahlen;  // lbl_Anzahl(0) onwards
    std::optional<Statistiklinie> linie;
    Statistikknopf ok, loeschen;
    double bild_links, bild_oben, bild_breite, bild_hoehe;
};

// Everything a game's statistics differ in; each game that keeps a statistics file holds one.
struct Statistiklayout {
    std::string_view datei;                    // file name in the data folder
    std::span<const Statistikfeld> felder;     // the fields, in file order
    std::span<const std::int32_t> neue_werte;  // the values of a new file, same order
    // The count beside won and lost that a game can end in (drawn, level), or none.
    Statistikfeld unentschieden = nullptr;
    // What clearing the statistics sets to 0.
    std::span<const Statistikfeld> loeschen = {};
    // The number labels, lbl_Anzahl(0) onwards.
    std::span<const Statistikwert> anzeige = {};
    // The chart: its user scale runs from diagramm_links to diagramm_rechts; the texts 1/4
    // and 3/4 stand at textspalte; separator lines stand at x = 1 up to x = trennlinien.
    double diagramm_links = -0.8, diagramm_rechts = 2.5, textspalte = -0.7;
    int trennlinien = 1;
    // The number label whose text the game's main window shows too, handed over from the
    // first counted game on; -1: none.
    int gemeldet = -1;
    // Captions of the language switch where they differ from those at start.
    std::span<const Sprachbeschriftung> sprache = {};
    // The window's top left relative to the main window's, in units.
    double versatz_x = -2700, versatz_y = 0;
    Statistikfenster fenster = {};
};

// Sets every field of the layout to the value of a new file.
void neue_werte_setzen(Spielstand& stand, const Statistiklayout& layout);

// The statistics of a game that can end drawn: won, lost, drawn, total, stake, credit and
// points, the share counting a draw half, with captions for the language switch. Two games keep
// theirs alike and differ only in the file.
Statistiklayout remis_statistik(std::string_view datei);

}  // namespace kit

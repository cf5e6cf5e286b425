#pragma once

#include <array>
#include <optional>

#include "brettbild.h"
#include "murrin_regeln.h"
#include "surface.h"

// The board picture of Murrin in its own scale of 4500 x 4500, the clicks on it, and the
// flash of a captured stone. Pure drawing through the surface, so it is tested without Qt.
namespace murrin {

// Nine fields of 500, no margin.
inline constexpr kit::Brettbild Brettmass{};
// The shades of the fields by their chance of a blue stone; the grey is the picture's own
// background.
inline constexpr kit::Rgb Diagonalgrau = kit::rgb(170, 170, 170);
inline constexpr kit::Rgb Hellgrau = kit::rgb(220, 220, 220);
inline constexpr kit::Rgb Brettgrau = kit::Silber;

// The field under a point of the picture's scale; nothing beyond the nine by nine fields
// (the far edge of the picture would otherwise name row or column 10).
std::optional<kit::Brettfeld> feld_bei(double x, double y);

// The shade a field shows when it holds no stone.
kit::Rgb feldfarbe(int zeile, int spalte);

// How far a light field's shade stays inside its field's borders, so that the grid lines
// between them stay visible.
double einzug(int zeile, int spalte);

// A capture flashes the stone Blitzrunden times: each round starts its own time, draws the
// outline blue, waits until more than `bis` seconds have passed since the round's start,
// draws it red and waits again. Then the field is painted over in its shade.
struct Blitzschritt {
    kit::Rgb umriss;
    double bis;
};
inline constexpr int Blitzrunden = 3;
inline constexpr std::array<Blitzschritt, 2> Blitzrunde{
    {{kit::Steinblau, 0.1}, {kit::Steinrot, 0.2}}};

// The board as the picture draws it. It remembers the fill colour it used last, because a
// captured stone flashes in that colour whatever it was.
class Murrinbild {
  public:
    explicit Murrinbild(kit::Surface& flaeche) : s_(flaeche) {}

    // The whole board after the picture was cleared: scale, grid, the light fields, the
    // diagonal, the frame, then every stone column by column.
    void malen(const MurrinRegeln::Brett& rote, const MurrinRegeln::Brett& blaue);
    void stein_zeichnen(int zeile, int spalte, Steinfarbe farbe);
    // One drawing of a flash: the stone's circle in the last fill colour with this outline.
    void blitz_zeichnen(int zeile, int spalte, kit::Rgb umriss);
    // The circle painted over in the field's shade, so the field looks empty.
    void feld_leeren(int zeile, int spalte);

    kit::Rgb letzte_fuellfarbe() const { return fuellfarbe_; }

  private:
    void gefuellt(double x1, double y1, double x2, double y2, kit::Rgb umriss, int breite,
                  kit::Rgb fuellung);
    void kreis(int zeile, int spalte, kit::Rgb umriss, kit::Rgb fuellung);

    kit::Surface& s_;
    // A fresh picture box fills in black.
    kit::Rgb fuellfarbe_ = kit::Schwarz;
};

}  // namespace murrin

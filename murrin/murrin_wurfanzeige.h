#pragma once

#include <array>

#include "surface.h"
#include "wuerfel.h"
#include "zeichnen.h"

// Murrin's throw display: its dice stand framed in the dice's own colours. The three pip pictures
// with their frames, the squares that grow from fixed corners, the numbers of the board's columns
// and rows, and the chart of numbers and doubles. There are no marks above the board's columns.
namespace murrin {

struct Ort {
    double x, y;
};

// A ring-style pip picture followed by its frame, in one colour.
void gerahmte_augen_zeichnen(kit::Surface& s, int n, double x, double y, kit::Rgb colour);

inline constexpr std::array<Ort, 3> Wuerfelorte{{{255, 345}, {295, 345}, {335, 345}}};
// Die 1, 2 and 3.
inline constexpr std::array<kit::Rgb, 3> Wuerfelfarben{kit::Blau, kit::Rot,
                                                       kit::rgb(149, 149, 149)};
// Where the column numbers stand over the board, and the row numbers beside it.
inline constexpr std::array<double, 9> Spaltennummer_x{180, 213, 246, 279, 312, 345, 378, 410, 442};
inline constexpr double Spaltennummer_y = 20;
inline constexpr double Zeilennummer_x = 475;
inline constexpr double Zeilennummer_start_y = 30;
inline constexpr double Zeilennummer_abstand = 20;  // above each row number's own line

class GerahmteWurfanzeige {
  public:
    explicit GerahmteWurfanzeige(kit::Surface& s) : s_(s) {}

    // A new game: the dice to erase at the next throw are 1, 3 and 2.
    void neues_spiel() { letzter_wurf_ = {1, 3, 2}; }
    // The surface was cleared: the numbers are gone and are printed again next time.
    void geloescht() { nummern_stehen_ = false; }
    // The column and row numbers in the surface's text colour. Printed once after a clear:
    // printing antialiased text over itself would thicken it.
    void nummern_drucken();
    // The throw: erases the last dice, draws the new ones, the squares, the numbers and the
    // chart.
    void zeigen(const kit::Wurf& wurf);

    kit::Balkenzaehler& zaehler() { return zaehler_; }
    const std::array<int, 3>& letzter_wurf() const { return letzter_wurf_; }

  private:
    kit::Surface& s_;
    kit::Balkenzaehler zaehler_;
    std::array<int, 3> letzter_wurf_{1, 3, 2};
    bool nummern_stehen_ = false;
};

}  // namespace murrin

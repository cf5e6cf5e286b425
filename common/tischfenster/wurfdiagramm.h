#pragma once

#include <array>

#include "surface.h"
#include "wuerfel.h"

namespace kit {

// A line from (x1, y1) to (x2, y2).
struct Strecke {
    double x1, y1, x2, y2;
};

// Where and how a table draws its chart of counted numbers; both tables draw the same kind of
// chart with their own places, colours and limits.
struct Diagrammparameter {
    Rgb achsenfarbe;
    Strecke waagrechte_achse;
    Strecke senkrechte_achse;
    // The ticks follow from the axes and the bars: one on the horizontal axis at each bar,
    // pointing up, and one every marken_abstand up the vertical axis as far as it reaches,
    // pointing right from marken_x; every gitter_jede-th of those is drawn as a grid line
    // from gitter_x1 to the horizontal axis's end instead. All ticks are marken_laenge long.
    double marken_laenge;
    double marken_abstand;
    double marken_x;
    int gitter_jede;
    double gitter_x1;
    // The bar of number v: a line at x = x0 + dx * v from y0 up to y0 - hoehe * count.
    double balken_x0, balken_dx, balken_y0, balken_hoehe;
    Rgb (*balkenfarbe)(int v);
    // A count above this has its bar wiped, and starts again, when its number comes again.
    int hoechstzahl;
    // That wipe: a line in the background colour from y0 up to y0 - hoehe * count.
    double wisch_y0, wisch_hoehe;
    // A new game's wipe of every bar, from y1 up to y2.
    double neu_y1, neu_y2;
    int linienbreite = 1;
};

// The chart of how often each number has come in the counted throws, with its counts.
class Wurfdiagramm {
  public:
    // A bar for each number a die shows, 1 to 9.
    static constexpr int Zahlen = 9;

    explicit Wurfdiagramm(const Diagrammparameter& p) : p_(p) {}

    void achsen_zeichnen(Surface& s) const;
    // A counted throw: wipes the bars of numbers past the limit, counts the three values (a
    // Pasch counts twice) and draws their bars.
    void wurf_eintragen(Surface& s, const Wurf& wurf);
    // Every count to 0 and every bar wiped.
    void zuruecksetzen(Surface& s);

    int Haeufigkeit(int v) const { return haeufigkeit_[static_cast<std::size_t>(v)]; }
    void setzeHaeufigkeit(int v, int n) { haeufigkeit_[static_cast<std::size_t>(v)] = n; }
    const Diagrammparameter& parameter() const { return p_; }
    double balken_x(int v) const { return p_.balken_x0 + p_.balken_dx * v; }

  private:
    Diagrammparameter p_;
    std::array<int, Zahlen + 1> haeufigkeit_{};
};

}  // namespace kit

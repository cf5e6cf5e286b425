#include "rilo_brett.h"

namespace rilo {

namespace {

// -1, 0 or +1 when v lies strictly inside the field before, at or after feld; a value on a
// border between two fields belongs to neither.
std::optional<int> achsenschritt(double v, int feld, double linie) {
    for (int d = -1; d <= 1; ++d) {
        const double von = Feldgroesse * (feld + d - 1);
        const double bis = Feldgroesse * (feld + d);
        if (von + linie < v && v < bis - linie) return d;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Schritt> klick_schritt(double x, double y, int spalte, int zeile, bool randlos,
                                     double linie) {
    const double rand = randlos ? Feldgroesse : 0;
    const auto dx = achsenschritt(x - rand, spalte, linie);
    const auto dy = achsenschritt(y - rand, zeile, linie);
    if (!dx || !dy) return std::nullopt;
    return Schritt{*dx, *dy};
}

}  // namespace rilo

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

Punkt feldmitte(int spalte, int zeile, bool randlos) {
    const double o = brettmass(randlos).rand;
    return {Feldgroesse * spalte - Feldgroesse / 2 + o, Feldgroesse * zeile - Feldgroesse / 2 + o};
}

std::vector<Strecke> gitterlinien(bool randlos) {
    std::vector<Strecke> linien;
    const Brettmass m = brettmass(randlos);
    if (!randlos) {
        for (int i = 1; i <= 8; ++i) {
            const double v = Feldgroesse * i;
            linien.push_back({v, 0, v, m.skala});
            linien.push_back({0, v, m.skala, v});
        }
        return linien;
    }
    for (int i = 1; i <= 8; ++i) {
        const double x = Feldgroesse + Feldgroesse * i;
        linien.push_back({x, Feldgroesse, x, 10 * Feldgroesse});
    }
    for (int i = 1; i <= 10; ++i) {
        const double y = Feldgroesse * i;
        linien.push_back({0, y, m.skala, y});
    }
    return linien;
}

Strecke brettrahmen(bool randlos) {
    const Brettmass m = brettmass(randlos);
    const double ende = m.skala - m.rand - 10;
    return {m.rand, m.rand, ende, ende};
}

std::optional<Schritt> klick_schritt(double x, double y, int spalte, int zeile, bool randlos,
                                     double linie) {
    const double o = brettmass(randlos).rand;
    const auto dx = achsenschritt(x - o, spalte, linie);
    const auto dy = achsenschritt(y - o, zeile, linie);
    if (!dx || !dy) return std::nullopt;
    return Schritt{*dx, *dy};
}

Strecke spaltenmarke(int spalte, bool pasch, bool randlos) {
    const double L = Bild_ort.x;
    const double oben = pasch ? 15 : 25;
    if (randlos) return {27.0 * spalte + L + 9, oben, 27.0 * spalte + L + 25, oben + 5};
    return {33.0 * spalte + L - 26, oben, 33.0 * spalte + L - 6, oben + 5};
}

}  // namespace rilo

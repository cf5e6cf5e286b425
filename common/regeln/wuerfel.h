#pragma once

#include <array>
#include <cassert>

namespace kit {

class RandomSource;

// The three Brenk dice: Wuerfelsatz[face - 1][die - 1].
inline constexpr std::array<std::array<int, 3>, 6> Wuerfelsatz{{
    {1, 1, 2},
    {2, 3, 3},
    {5, 4, 4},
    {6, 5, 6},
    {7, 8, 7},
    {9, 9, 8},
}};

constexpr int Augenzahl(int Wuerfel, int Seite) {
    assert(Wuerfel >= 1 && Wuerfel <= 3);
    assert(Seite >= 1 && Seite <= 6);
    return Wuerfelsatz[Seite - 1][Wuerfel - 1];
}

// One throw: places 1 to 3, each with the die that landed there and its number.
struct Wurf {
    std::array<int, 3> wuerfel{};
    std::array<int, 3> zahl{};

    int Wuerfel(int platz) const {
        assert(platz >= 1 && platz <= 3);
        return wuerfel[platz - 1];
    }
    int Zahl(int platz) const {
        assert(platz >= 1 && platz <= 3);
        return zahl[platz - 1];
    }
    // A fixed-order throw with die k showing qk in place k.
    static Wurf geordnet(int q1, int q2, int q3) { return Wurf{{1, 2, 3}, {q1, q2, q3}}; }

    bool operator==(const Wurf&) const = default;
};

// The common throw: the dice land in random places.
Wurf Wurf_gemischt(RandomSource& source);
// The fixed-order throw: die k always lands in place k.
Wurf Wurf_geordnet(RandomSource& source);

}  // namespace kit

#include "varnelle_regeln.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace varnelle {

using namespace kit;

namespace {

// The two dice that carry a number: each number stands on exactly two of them.
int wuerfelpaar(int zahl) {
    int maske = 0;
    for (int w = 1; w <= 3; ++w)
        for (int s = 1; s <= 6; ++s)
            if (Augenzahl(w, s) == zahl) maske |= 1 << w;
    return maske;
}

}  // namespace

Feldart VarnelleRegeln::art(int index) {
    assert(index >= 0 && index < Feldanzahl);
    const int c = spalte(index), r = reihe(index);
    if (c == r) return Feldart::diagonal;
    return wuerfelpaar(c) == wuerfelpaar(r) ? Feldart::blau : Feldart::andere;
}

namespace {

// What field (c, r) pays for the throw q1, q2, q3, in halves of its stake: a diagonal field
// 60 (30 times) when two dice show its number; another field 6 (3 times) when both its
// numbers come, 3 (1.5 times) when exactly one does; otherwise 0.
int halbe_einsaetze(int c, int r, int q1, int q2, int q3) {
    const auto anzahl = [&](int v) { return (q1 == v) + (q2 == v) + (q3 == v); };
    if (c == r) return anzahl(c) >= 2 ? 60 : 0;
    const bool hat_c = anzahl(c) > 0, hat_r = anzahl(r) > 0;
    if (hat_c && hat_r) return 6;
    if (hat_c || hat_r) return 3;
    return 0;
}

// For every throw the fields it can pay, in index order. Built once from the rule above,
// so that settling a throw only visits the fields that win.
struct Gewinntafel {
    struct Eintrag {
        std::uint8_t index;
        std::uint8_t halbe;
    };
    static int schluessel(int q1, int q2, int q3) {
        return ((q1 - 1) * 9 + (q2 - 1)) * 9 + (q3 - 1);
    }

    std::vector<Eintrag> eintraege;
    std::array<std::uint16_t, 9 * 9 * 9 + 1> anfang{};

    Gewinntafel() {
        for (int k = 0; k < 9 * 9 * 9; ++k) {
            anfang[static_cast<size_t>(k)] = static_cast<std::uint16_t>(eintraege.size());
            const int q1 = k / 81 + 1, q2 = k / 9 % 9 + 1, q3 = k % 9 + 1;
            if (faceOf(1, q1) && faceOf(2, q2) && faceOf(3, q3))
                for (int i = 0; i < VarnelleRegeln::Feldanzahl; ++i)
                    if (const int h = halbe_einsaetze(VarnelleRegeln::spalte(i),
                                                      VarnelleRegeln::reihe(i), q1, q2, q3))
                        eintraege.push_back(
                            {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(h)});
        }
        anfang.back() = static_cast<std::uint16_t>(eintraege.size());
    }

    static bool faceOf(int w, int q) {
        for (int s = 1; s <= 6; ++s)
            if (Augenzahl(w, s) == q) return true;
        return false;
    }
};

const Gewinntafel& gewinntafel() {
    static const Gewinntafel tafel;
    return tafel;
}

}  // namespace

void VarnelleRegeln::auswerten(const Wurf& wurf, std::span<const std::int16_t> einsaetze,
                               std::vector<Gewinnfeld>& gewinner) const {
    assert(einsaetze.size() == Feldanzahl);
    const auto& tafel = gewinntafel();
    const auto k =
        static_cast<size_t>(Gewinntafel::schluessel(wurf.Zahl(1), wurf.Zahl(2), wurf.Zahl(3)));
    for (size_t j = tafel.anfang[k]; j < tafel.anfang[k + 1]; ++j) {
        const auto& t = tafel.eintraege[j];
        const int e = einsaetze[t.index];
        if (e > 0) gewinner.push_back({t.index, e * t.halbe / 2});
    }
}

}  // namespace varnelle

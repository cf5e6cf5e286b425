#include "varnelle_regeln.h"

#include <cassert>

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

void VarnelleRegeln::auswerten(const Wurf& wurf, std::span<const std::int16_t> einsaetze,
                               std::vector<Gewinnfeld>& gewinner) const {
    assert(einsaetze.size() == Feldanzahl);
    int anzahl_von[10] = {};
    ++anzahl_von[wurf.Zahl(1)];
    ++anzahl_von[wurf.Zahl(2)];
    ++anzahl_von[wurf.Zahl(3)];
    for (int i = 0; i < Feldanzahl; ++i) {
        const int e = einsaetze[static_cast<size_t>(i)];
        if (e <= 0) continue;
        const int c = spalte(i), r = reihe(i);
        if (c == r) {
            if (anzahl_von[c] >= 2) gewinner.push_back({i, 30 * e});
            continue;
        }
        const bool hat_c = anzahl_von[c] > 0, hat_r = anzahl_von[r] > 0;
        if (hat_c && hat_r)
            gewinner.push_back({i, 3 * e});
        else if (hat_c || hat_r)
            gewinner.push_back({i, e * 3 / 2});
    }
}

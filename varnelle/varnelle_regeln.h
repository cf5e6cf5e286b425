#pragma once

#include "tisch.h"

namespace varnelle {

// The three kinds of field of the 9 x 9 grid.
enum class Feldart { diagonal, blau, andere };

class VarnelleRegeln final : public kit::Tischregeln {
  public:
    static constexpr int Feldanzahl = 81;

    int feldanzahl() const override { return Feldanzahl; }
    void auswerten(const kit::Wurf& wurf, std::span<const std::int16_t> einsaetze,
                   std::vector<kit::Gewinnfeld>& gewinner) const override;

    // index = 9 * (c - 1) + (r - 1); column c from the left, row r from the bottom.
    static constexpr int index(int c, int r) { return 9 * (c - 1) + (r - 1); }
    static constexpr int spalte(int index) { return index / 9 + 1; }
    static constexpr int reihe(int index) { return index % 9 + 1; }
    static Feldart art(int index);
};

}  // namespace varnelle

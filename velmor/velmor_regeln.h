#pragma once

#include <array>
#include <string_view>

#include "tisch.h"

namespace velmor {

// The seven areas of the table, in evaluation order.
enum class Bereich { zweiW_10, zweiW_5, MQ_1, MQ_2, dreiW, Seq, Tinn };

struct Velmorfeld {
    Bereich bereich;
    int index;  // index in the area's control array, from 1
};

struct Bereichsdaten {
    Bereich bereich;
    std::string_view name;  // control array name without "cmd_"
    int anzahl;
};

inline constexpr std::array<Bereichsdaten, 7> Velmorbereiche{{
    {Bereich::zweiW_10, "2W_10", 2},
    {Bereich::zweiW_5, "2W_5", 2},
    {Bereich::MQ_1, "MQ_1", 9},
    {Bereich::MQ_2, "MQ_2", 9},
    {Bereich::dreiW, "3W", 3},
    {Bereich::Seq, "Seq", 7},
    {Bereich::Tinn, "Tinn", 3},
}};

// The magic square 6 7 2 / 1 5 9 / 8 3 4, read row by row.
inline constexpr std::array<int, 9> Magisches_Quadrat{6, 7, 2, 1, 5, 9, 8, 3, 4};

class VelmorRegeln final : public kit::Tischregeln {
  public:
    static constexpr int Feldanzahl = 35;

    int feldanzahl() const override { return Feldanzahl; }
    void auswerten(const kit::Wurf& wurf, std::span<const std::int16_t> einsaetze,
                   std::vector<kit::Gewinnfeld>& gewinner) const override;

    // Flat field number 0..34 (the table core's index) and back.
    static int feldnummer(Velmorfeld f);
    static Velmorfeld feld(int nummer);
    static std::string_view beschriftung(Velmorfeld f);
    static int multiplikator(Velmorfeld f);
};

}  // namespace velmor

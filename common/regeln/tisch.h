#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "wuerfel.h"

namespace kit {

class RandomSource;

struct Gewinnfeld {
    int feld;    // the field's index in the game's evaluation
    int gewinn;  // what it brings back, its stake included
    bool operator==(const Gewinnfeld&) const = default;
};

// What a game plugs into the table: its number of fields and how a throw is judged.
class Tischregeln {
  public:
    virtual ~Tischregeln() = default;
    virtual int feldanzahl() const = 0;
    // Appends the winning set fields in the game's order, each at most once.
    virtual void auswerten(const Wurf& wurf, std::span<const std::int16_t> einsaetze,
                           std::vector<Gewinnfeld>& gewinner) const = 0;
};

enum class Ergebnis { zu_hoch, gesprengt, verspielt, weiter };

struct Auswertung {
    Ergebnis ergebnis = Ergebnis::weiter;
    Wurf wurf;
    Wurf vorheriger_wurf;
    std::vector<Gewinnfeld> gewinner;
    std::int32_t Gewinn = 0;
    std::int32_t Kredit = 0;
};

// The table state of the betting tables and its operations.
class Tisch {
  public:
    static constexpr std::int32_t Startkredit = 50000;
    static constexpr std::int32_t Bankgrenze = 1000000;
    static constexpr std::int16_t Hoechsteinsatz = 90;

    Tisch(const Tischregeln& regeln, RandomSource& zufall);

    void neues_Spiel();
    void Einsaetze_loeschen();
    std::int16_t setzen(int feld);
    std::int16_t reduzieren(int feld);
    // The returned record stays valid until the next throw.
    const Auswertung& wuerfeln();

    std::int32_t Kredit = Startkredit;
    std::int32_t Einsatz = 0;
    std::int32_t Gewinn = 0;
    std::int32_t Schritt = 10;
    std::int32_t Spiel_Nr = 0;
    Wurf aktueller_wurf;
    Wurf vorheriger_wurf;

    std::int16_t Feldeinsatz(int feld) const;
    int feldanzahl() const { return static_cast<int>(einsaetze_.size()); }

  private:
    const Tischregeln& regeln_;
    RandomSource& zufall_;
    std::vector<std::int16_t> einsaetze_;
    Auswertung auswertung_;
};

}  // namespace kit

#pragma once

#include <cstdint>
#include <string>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

inline constexpr const char* Meldung_zu_hoch = QT_TRANSLATE_NOOP("brenk", "Einsatz zu hoch!!!");

// The rules of the stake and the credit in Rilo, Kastun and Murrin. The game's rules own
// one object and the money window works on the same one, so both show one message (Meldg).
// The game calls vor_wurf() before every throw, and einsatz_aenderbar closes the stake from
// the first throw of a game until the next new game.
class Geldregeln {
  public:
    static constexpr std::int32_t Schritt = 10;
    static constexpr std::int32_t Bankgrenze = 5000000;

    explicit Geldregeln(Spielstand& stand) : stand_(stand) {}

    // Left click on the stake button: the test comes before the raise, so a stake
    // equal to the credit can still be raised once.
    void erhoehen();
    // Right mouse-down on the stake button.
    void verringern();
    // The clear button.
    void loeschen();
    // While false, the three stake buttons change nothing: a money window left open beside
    // a running game must not raise the stake before a sure win.
    bool einsatz_aenderbar = true;
    // The OK button: true when the window may be hidden.
    bool ok();
    // Before every throw: true when the throw may go on.
    bool vor_wurf();

    std::string Meldg;

  private:
    bool zu_hoch() const;

    Spielstand& stand_;
};

enum class Partieausgang { gewonnen, verloren, remis };

// Settles a finished game's stake: a win adds it, a loss takes it, a draw leaves the
// credit. Does nothing when the stake is not above 0.
void Einsatz_verrechnen(Spielstand& stand, Partieausgang ausgang);

// After a game's stake has been settled and shown (each game says after which outcomes):
// above 5,000,000 the bank is broken and everything starts afresh. Returns true then; the stand
// holds a new statistics file's values and the caller rewrites the file.
bool Bank_gesprengt(Spielstand& stand, const Statistiklayout& layout);

}  // namespace kit

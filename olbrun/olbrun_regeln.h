#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/regeln/text.h"

#include "spielstand.h"
#include "zufall.h"

namespace olbrun {

// Where the keyboard focus goes after the player's input was checked.
enum class Fokus { bleibt, Zahl_Spieler_1, Zahl_Spieler_2, Enter };

enum class Spielausgang { gewonnen, verloren, ausgeglichen };

// The texts of the player's boxes txt_Zahl_Spieler(1) to (3); index 0 is unused.
using Spielertexte = std::array<std::string, 4>;

// A box holds a number when it holds only decimal digits. Sign, decimal mark and blanks
// are refused; very long texts count as a number far above the target sum.
std::optional<int> zahl_lesen(std::string_view text);

// The duel of three numbers that sum to 10: every number of each side is compared with
// every number of the other, and the side that wins more comparisons wins.
// The points lines in German, marked for the catalogues.
extern const char* const Gewinn_Spieler_text_deutsch;
extern const char* const Gewinn_Computer_text_deutsch;

class Olbrun {
  public:
    static constexpr int Zielsumme = 10;

    explicit Olbrun(kit::RandomSource& zufall) : zufall_(zufall) {}

    // Checks and completes the player's input after box `feld` (1 to 3) changed; `texte`
    // receives the boxes' new texts.
    Fokus text_geaendert(int feld, Spielertexte& texte);

    // cmd_Enter: one complete game with the numbers in the boxes. Without three numbers
    // that make the target sum there is no game, and the focus goes to the first box.
    std::optional<Spielausgang> partie_spielen(const Spielertexte& texte);

    // cmd_neu: all six numbers and both totals back to 0.
    void neu();

    static std::string_view ausgang_text(Spielausgang ausgang);
    // The points lines; `text` holds %1 for the points (the German of the catalogues, or
    // that in the language shown).
    std::string Gewinn_Spieler_text(std::string_view text = Gewinn_Spieler_text_deutsch) const;
    std::string Gewinn_Computer_text(std::string_view text = Gewinn_Computer_text_deutsch) const;

    std::array<int, 4> Spieler_Zahlen{};   // 1 to 3
    std::array<int, 4> Computer_Zahlen{};  // 1 to 3
    int Punkte_Spieler = 0;
    int Punkte_Computer = 0;
    kit::Spielstand stand;  // won, lost and drawn games

  private:
    void computer_waehlen();
    void vergleichen();
    int ziehen();

    kit::RandomSource& zufall_;
};

}  // namespace olbrun

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "brettanzeige.h"
#include "geld_regeln.h"
#include "spielstand.h"
#include "wuerfel.h"

namespace kit {
class RandomSource;
}  // namespace kit

namespace kastun {

// The board: [zeile][spalte], both from 1 to 9, row 1 at the top, row 9 the base line.
// Index 0 of either dimension is never used.
inline constexpr int Brettgroesse = 9;
using Brett = std::array<std::array<std::int16_t, Brettgroesse + 1>, Brettgroesse + 1>;

enum class Steinfarbe { rot, blau };

struct Feld {
    int zeile;
    int spalte;
    bool operator==(const Feld&) const = default;
};

// A run of consecutive fields: along a row, along a column, diagonally down to the
// right or diagonally up to the right.
struct Lauf {
    Feld anfang;
    int dz;  // row step: 0, 1 or -1
    int ds;  // column step: 0 or 1
    int laenge;

    Feld feld(int i) const { return {anfang.zeile + i * dz, anfang.spalte + i * ds}; }
    Feld ende() const { return feld(laenge - 1); }
    bool operator==(const Lauf&) const = default;
};

inline constexpr int Rote_Linie = 5;
inline constexpr int Blaue_Linie = 4;

// Every run of n fields on the board: 140 for five, 180 for four.
std::span<const Lauf> alle_laeufe(int n);

// True when every field of the run holds a stone of the given array.
bool lauf_voll(const Brett& steine, const Lauf& lauf);

// The texts of the two labels, German and English.
enum class Anzeigetext {
    leer,
    wuerfeln_sie_endlich,
    sie_muessen_ziehen,
    erster_zug,
    zweiter_zug,
    gewonnen,
    verloren,
    remis,
};
// In German, marked for the catalogues; the window shows it in the language shown.
std::string_view kastun_text(Anzeigetext text);

// The field under a point of the board picture (scale 4500 x 4500); the left and upper
// border lines belong to the field. Points off the board give a field off the board.
Feld Feld_bei(double x, double y);

// What the window shows while an operation is still running, beside the calls all board
// games share (kit::Brettanzeige). Each call returns once its drawing is visible.
class KastunAnzeige : public virtual kit::Brettanzeige {
  public:
    // The window side of a new game: drawing cleared, empty board repainted, labels
    // set from the state.
    virtual void neues_spiel_zeigen() {}
    // Dice picture, chart and column marks of a new throw.
    virtual void wurf_zeigen(const kit::Wurf& /*wurf*/) {}
    virtual void zug_zeigen(std::string_view /*text*/) {}  // lbl_Zug
    virtual void stein_zeichnen(Feld /*feld*/, Steinfarbe /*farbe*/) {}
    virtual void linie_durchstreichen(const Lauf& /*lauf*/) {}
};

// Kastun: the dice drop blue stones, the player sets two red stones a turn; five red
// in a line win, four blue in a line lose, a stone on the top line is a draw.
class KastunRegeln {
  public:
    KastunRegeln(kit::RandomSource& zufall, kit::Spielstand& stand, KastunAnzeige& anzeige);

    void neues_spiel();
    // The throw button: the dice's turn.
    void wurf_ausfuehren();
    // A click on the board: one red stone. Clicks that break a rule are ignored.
    void stein_setzen(int zeile, int spalte);

    // Whether stein_setzen would accept the field now.
    bool stein_erlaubt(int zeile, int spalte) const;
    // The labels as the window sets them from the state.
    std::string_view meldung_aus_zustand() const;
    std::string_view zug_aus_zustand() const;

    Brett rote_steine{};
    Brett blaue_steine{};
    bool Spieler = false;  // true while the player owes stones
    bool zweiter_stein = false;
    int erster_stein_zeile = 0;
    int erster_stein_spalte = 0;
    kit::Wurf aktueller_wurf;
    kit::Geldregeln geld;

  private:
    std::string_view text(Anzeigetext t) const { return kastun_text(t); }
    bool besetzt(int zeile, int spalte) const;
    void blauer_stein_fallen_lassen(int spalte);
    bool linien_durchstreichen(const Brett& steine, int n);
    bool blau_auf_oberster_linie() const;
    void spiel_beenden(kit::Partieausgang ausgang, bool ereignisse);

    kit::RandomSource& zufall_;
    kit::Spielstand& stand_;
    KastunAnzeige& anzeige_;
};

}  // namespace kastun

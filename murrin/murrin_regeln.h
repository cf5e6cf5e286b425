#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "brettanzeige.h"
#include "geld_regeln.h"
#include "spielstand.h"
#include "text.h"
#include "wuerfel.h"
#include "zufall.h"

namespace murrin {

enum class Steinfarbe { rot, blau };

// What the Murrin window shows while an operation of the rules is still running, beside the
// calls all board games share (kit::Brettanzeige: money window and command, statistics
// window and file).
class MurrinAnzeige : public virtual kit::Brettanzeige {
  public:
    // A new game: the window's drawing is cleared, the board repainted, the labels emptied.
    virtual void neues_spiel_zeigen() {}
    // The dice, the doubles, the squares, the numbers and the chart of a throw.
    virtual void wurf_zeigen(const kit::Wurf& /*wurf*/) {}
    // A new stone, drawn at once.
    virtual void stein_zeichnen(int /*zeile*/, int /*spalte*/, Steinfarbe /*farbe*/) {}
    // A captured stone flashes and its field is painted empty; the waits let window
    // events run.
    virtual void gefangen_zeigen(int /*zeile*/, int /*spalte*/) {}
    // The three count labels.
    virtual void zaehlung_zeigen(int /*rot_gesamt*/, int /*blau_gesamt*/, std::int32_t /*Punkte*/) {
    }
    // The turn line (the message line is the kit's).
    virtual void zug_zeigen(std::string_view /*text*/) {}
};

// The board and the rules of Murrin: the dice set blue stones, the player red ones.
class MurrinRegeln {
  public:
    static constexpr int Groesse = 9;
    // Rows and columns 0 and 10 form an empty ring, so a neighbour beyond the board reads
    // as empty.
    using Brett = std::array<std::array<std::int16_t, Groesse + 2>, Groesse + 2>;

    // How often the six pairs of one throw reach a field: 3, 6 or 8 in 108.
    enum class Feldart { diagonal, gruppe, andere };
    static Feldart feldart(int zeile, int spalte);  // a field of the board

    MurrinRegeln(kit::RandomSource& zufall, kit::Spielstand& stand, MurrinAnzeige& anzeige);

    void neues_spiel();
    // The dice's turn: the handler of the throw button.
    void wurf_ausfuehren();
    // One red stone on the field under the pointer; refusals are silent.
    void stein_setzen(int zeile, int spalte);
    // The message line and the turn line by the state of the turn.
    void labels_setzen();

    // The state of the game, indexed [row][column] from 1; public so that a position can
    // be laid out directly.
    Brett rote_steine{};   // the player's; never removed during a game
    Brett blaue_steine{};  // the dice's; leave only by capture
    bool Spieler = false;  // the player is to set stones
    bool zweiter_stein = false;
    bool freier_erster_stein = true;  // until the first red stone of the game
    int gefangene = 0;                // blue stones captured, counted for red
    int rot_gesamt = 0;               // red on the board plus gefangene
    int blau_gesamt = 0;
    bool spielende = false;
    std::optional<kit::Partieausgang> ausgang;
    kit::Wurf wurf;  // the last throw: A, B and C are places 1, 2 and 3
    // The stake rules; the money window shares them, and with them its message.
    kit::Geldregeln geld;

  private:
    bool frei(int zeile, int spalte) const;
    bool rot_daneben(int zeile, int spalte) const;
    void neues_spiel_beginnen();
    void fangen();
    bool gefangen(int zeile, int spalte) const;
    void zaehlen();
    void zaehlen_und_pruefen();
    void spiel_beenden();

    kit::RandomSource& zufall_;
    kit::Spielstand& stand_;
    MurrinAnzeige& anzeige_;
};

}  // namespace murrin

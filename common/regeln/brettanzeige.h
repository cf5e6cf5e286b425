#pragma once

// What the rules of the board games (Rilo, Kastun, Murrin) ask of their window, the half
// that all three share, and the end of a game, which all three play alike.
//
// A game's own display interface derives from Brettanzeige virtually:
//     class KastunAnzeige : public virtual kit::Brettanzeige { ... the game's own calls ... };
// The board window kit (kit::Brettfenster) implements every call below, so a game window
// that derives from both Brettfenster and its game's interface gets them for free. Every
// call has an empty default body: a test double overrides only what its test observes.

#include <cstdint>
#include <functional>
#include <string_view>

#include "geld_regeln.h"
#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// How the money window is shown: beside the game (the caller goes on) or modal (the call
// returns once the player has closed it).
enum class Fensterart { daneben, modal };

class Brettanzeige {
  public:
    virtual ~Brettanzeige() = default;

    // The message line (lbl_Meldungen) shows the text; empty clears it.
    virtual void meldung_zeigen(std::string_view /*text*/) {}
    // The money command (mnu_Geld): enabled between games.
    virtual void geldmenue_freigeben(bool /*frei*/) {}
    // The money window's message label (lbl_Meldg).
    virtual void geldmeldung_zeigen(std::string_view /*text*/) {}
    // The money window's credit box (txt_Kredit).
    virtual void kredit_zeigen(std::int32_t /*Kredit*/) {}
    virtual void geldfenster_zeigen(Fensterart /*art*/) {}
    // Counters, stake, credit and points changed at once (a broken bank): every box and label
    // that shows one of them follows.
    virtual void stand_zeigen() {}
    // Pending window events run once.
    virtual void ereignisse_verarbeiten() {}
    // The statistics window, modal: returns once the player has closed it.
    virtual void statistik_zeigen() {}
    // The statistics file is written from the Spielstand, as a whole or not at all.
    virtual void statistik_speichern() {}
    // True from the message of a finished game until the next new game: the window's paint
    // then leaves the message labels alone.
    virtual void partieende_zeigen(bool /*laeuft*/) {}
};

// Adds schritt, stopping at the limits of the type: counters and points come from a file
// the player can edit.
void zaehlen(std::int32_t& wert, int schritt = 1);

// Before every throw: a stake the credit cannot cover stops the throw before the dice are
// touched and shows the money window beside the game; otherwise the money window's message
// follows vor_wurf, which has emptied it. Returns whether the throw goes on.
bool Wurf_bezahlt(Geldregeln& geld, Brettanzeige& anzeige);

// What differs between the games at the end of a game.
struct Partieende {
    const Statistiklayout& statistik;
    // How the money window opens after the stake was settled.
    Fensterart geldfenster = Fensterart::daneben;
    // A draw settles the stake and opens the money window too, and the bank can break after
    // any outcome; otherwise the stake is settled only after a win or a loss, and the bank
    // checked only after a win.
    bool remis_abrechnen = false;
};

// The end of a game, in this order: the outcome's counter + 1; the game's own message
// (`melden`: the message labels, flashes); the statistics window, modal; with a stake above 0
// the stake settled, the credit box, the money window; above 5,000,000 the bank is broken and
// the Spielstand holds a new file's values; the statistics file saved. The caller starts the
// new game afterwards.
void Partie_beenden(Spielstand& stand, Brettanzeige& anzeige, Partieausgang ausgang,
                    const Partieende& ende, const std::function<void()>& melden = {});

}  // namespace kit

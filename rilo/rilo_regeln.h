#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "brettanzeige.h"
#include "geld_regeln.h"
#include "spielstand.h"
#include "text.h"
#include "wuerfel.h"
#include "zufall.h"

namespace rilo {

// The texts of the message line, in German and marked for the catalogues.
enum class Meldung { keine, wuerfeln, ziehen, gewonnen, verloren };

inline constexpr std::array<kit::Katalogtext, 5> Meldungstexte{{
    {},
    QT_TRANSLATE_NOOP("brenk", "Würfeln Sie endlich"),
    // Rilo moves one piece where the other board games move stones.
    QT_TRANSLATE_NOOP3("brenk", "Sie müssen ziehen", "Rilo"),
    QT_TRANSLATE_NOOP("brenk", "Sie haben gewonnen"),
    QT_TRANSLATE_NOOP("brenk", "Sie haben verloren !"),
}};

std::string_view meldungstext(Meldung m);

// Which piece flashes at the end of a game.
enum class Blinkart {
    sieg,            // the red piece reached row 1
    stein_unten,     // a blue stone reached row 9
    rilo_getroffen,  // a blue stone landed on the red piece
};

// What the window shows while a rule is running, beside the calls all board games share
// (kit::Brettanzeige: the money window and command, the statistics window and file, the
// pending events). The rules call these in the order in which the player must see them;
// each call returns once its drawing is done.
class RiloAnzeige : public virtual kit::Brettanzeige {
  public:
    // The window's drawing is cleared and the throw display reset.
    virtual void anzeige_zuruecksetzen() {}
    // The setup command names the setup a click switches to.
    virtual void aufstellung_beschriften(bool /*y_aufstellung*/) {}
    // The whole board with every piece.
    virtual void brett_zeichnen() {}
    // The points label shows the text.
    virtual void punkte_zeigen(std::string_view /*text*/) {}

    // Dice, squares, chart and column marks of a throw, before any stone moves.
    virtual void wurf_zeigen(const kit::Wurf& /*wurf*/) {}
    // A blue stone changed its row: erased at the old field, drawn at the new one at once.
    virtual void stein_bewegt(int /*spalte*/, int /*alte_zeile*/, int /*neue_zeile*/) {}
    // The red piece changed its field, likewise.
    virtual void rilo_bewegt(int /*alte_spalte*/, int /*alte_zeile*/, int /*neue_spalte*/,
                             int /*neue_zeile*/) {}
    // The pass mark.
    virtual void verzicht_zeigen() {}
    // The piece on (spalte, zeile) flashes as the end of the game demands.
    virtual void blinken(Blinkart /*art*/, int /*spalte*/, int /*zeile*/) {}
};

// The board and rules of Rilo. Columns and rows run 1 to 9; row 1 is the blue stones' base
// line and the red piece's goal, row 9 the red piece's start.
class RiloRegeln {
  public:
    static constexpr int Groesse = 9;

    // Sets up the positions of a new game without showing anything; the window calls
    // neues_spiel once it can draw.
    RiloRegeln(kit::RandomSource& zufall, kit::Spielstand& spielstand, RiloAnzeige& anzeige);

    void neues_spiel();
    // The throw button: refused while the stake is above the credit or the player must move.
    void wurf_ausfuehren();
    // A click on the red piece's field (0, 0: the pass) or a neighbour; ignored while the dice
    // have the turn, refused onto a stone or off the board.
    void rilo_ziehen(int dx, int dy);
    // Stones beside the red piece in its row go back to row 1, a point each.
    void nachbarn_zuruecksetzen();
    // The red piece goes back to row 9 of its column.
    void rilo_zurueck();
    void punkte_zeigen();

    // The options; each starts a new game.
    void randlos_umschalten();
    void aufstellung_umschalten();

    // The points value in the pattern "########": no leading zeros, 0 as an empty text.
    std::string punktetext() const;

    // Game state, public so that the window can draw it and a test can lay out a board.
    std::int16_t rilo_spalte = 5;
    std::int16_t rilo_zeile = Groesse;
    std::array<std::int16_t, Groesse + 1> stein_zeile{};  // index 1..9; [0] unused
    bool Spieler = false;
    bool randlos = false;
    bool y_aufstellung = true;
    std::string meldungen;

    // The stake rules; the money window shares them, and with them its message.
    kit::Geldregeln geld;
    kit::Spielstand& stand;

  private:
    void steine_aufstellen();
    void meldung(Meldung m);
    // One stone's step with the tests after it; true when it lost the game.
    bool stein_ziehen(int c);
    void gewonnen();
    void verloren(Blinkart art, int spalte, int zeile);
    // The neighbour column to the left (-1) or right (+1), or 0 where the board has none.
    int nachbarspalte(int spalte, int richtung) const;

    kit::RandomSource& zufall_;
    RiloAnzeige& anzeige_;
};

}  // namespace rilo

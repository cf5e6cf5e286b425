#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "spielstand.h"

namespace kit {
class RandomSource;
}  // namespace kit

namespace zantor {

// What stands on a field: 0 empty, 1 a black stone, 2 Pirk.
enum class Stein : std::uint8_t { leer = 0, schwarz = 1, Pirk = 2 };

// Fields 1 to 9 form the ring clockwise, field 0 is the centre.
inline constexpr int Zentrum = 0;
inline constexpr int Ringfelder = 9;
// Where the three black stones stand when a game starts, Pirk in the centre.
inline constexpr std::array<int, 3> Schwarz_am_Anfang{2, 5, 8};

// A ring position counted on from 1: 0 means field 9, -1 field 8, 10 field 1.
constexpr int Ringfeld(int n) {
    const int r = ((n % Ringfelder) + Ringfelder) % Ringfelder;
    return r == 0 ? Ringfelder : r;
}
constexpr int zwei_weiter(int k) {
    return Ringfeld(k + 2);
}
constexpr int zwei_zurueck(int k) {
    return Ringfeld(k - 2);
}

// Field centres in window units (the board is drawn in an 8000 x 8000 scale).
inline constexpr std::array<std::int16_t, 10> Feld_X{4000, 2974, 1402, 1046, 2072,
                                                     4000, 5928, 6954, 6598, 5026};
inline constexpr std::array<std::int16_t, 10> Feld_Y{4000, 6819, 5500, 3479, 1702,
                                                     1000, 1702, 3479, 5500, 6819};
// The field whose centre lies less than 500 units from (x, y) in both directions, or -1.
int Feld_bei(int x, int y);

// The game's texts, in German and marked for the catalogues; the window shows them looked up.
enum class Meldung {
    leer,
    Zieh_schon,
    Du_musst_klicken,
    nebeneinander,
    Dreieck,
    Gratulation,
    Gewonnen,
    Verloren,
};
std::string_view Text(Meldung m);

// What the window shows while an operation of the rules runs.
class ZantorAnzeige {
  public:
    virtual ~ZantorAnzeige() = default;
    // The discs of all fields and the new numbers on the ring; covers the game before.
    virtual void nummern_zeichnen(const std::array<std::uint8_t, 10>& Nummer) = 0;
    // The stones of the start position.
    virtual void steine_zeichnen(const std::array<Stein, 10>& Belegung) = 0;
    virtual void pirk_gezogen(int von, int nach) = 0;
    virtual void schwarz_gezogen(int von, int nach) = 0;
    // lbl_Text
    virtual void text_zeigen(std::string_view text) = 0;
    // lbl_tuut, the result word
    virtual void ergebnis_zeigen(std::string_view wort) = 0;
    // cmd_Start
    virtual void start_freigeben(bool frei) = 0;
    // The ten celebration shapes Kreise(0..9).
    virtual void feier_zeigen(bool sichtbar) = 0;
};

// The ring solitaire. The state is public: the window draws from it, and a test lays
// out a position in a few lines.
class ZantorRegeln {
  public:
    // Counts only won and lost games; the counters stop at their largest value instead
    // of wrapping.
    ZantorRegeln(kit::RandomSource& zufall, kit::Spielstand& stand, ZantorAnzeige& anzeige);

    // The start button.
    void neues_spiel();
    void Nummern_mischen();
    void Steine_aufstellen();
    void Schwarz_zieht();
    // Whether Pirk may go to field t from where it stands.
    bool Pirk_darf(int t) const;
    // The player's move; true when Pirk moved (the black move has then followed).
    bool Pirk_zieht(int t);
    // A mouse button pressed on the board at (x, y), in window units.
    void Maustaste(int x, int y);

    // Black stones on the three given ring fields, Pirk on field pirk, all else empty.
    void Stellung_setzen(const std::array<int, 3>& schwarz, int pirk);
    int Pirk_Feld() const;

    std::array<Stein, 10> Belegung{};
    std::array<std::uint8_t, 10> Nummer{};
    bool Spiel_laeuft = false;
    int verlassenes_Feld = 0;
    int Zielfeld = 0;
    bool verloren = false;

  private:
    bool schwarz(int feld) const { return Belegung[Ringfeld(feld)] == Stein::schwarz; }
    std::array<int, 3> Kandidaten() const;
    void gewonnen();
    void verloren_melden(Meldung m);
    void Stellung_pruefen() const;

    kit::RandomSource& zufall_;
    kit::Spielstand& stand_;
    ZantorAnzeige& anzeige_;
};

}  // namespace zantor

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spielstand.h"
#include "statistik_layout.h"

namespace kit {

// The text of a statistics file: one decimal value per line, CR LF after every line.
std::string statistik_text(const Spielstand& stand, const Statistiklayout& layout);

// Reads a file's text into the fields of the layout, in pieces of any size, so that a file
// is read in one pass without being held: a line of any length ends at its own line end and
// the lines after it keep their places. Each line gives one value: leading blanks are
// skipped, and the value is the whole number the line starts with ("5abc" gives 5, as
// "12,34" gives 12: what follows a number is not part of it); one beyond 32 bits is clamped.
// A line without a number, or a value missing, keeps the value of a new file.
class Statistikleser {
  public:
    // Sets the fields of the layout to their new-file values.
    Statistikleser(Spielstand& stand, const Statistiklayout& layout);
    // The reader keeps the layout: a temporary would dangle.
    Statistikleser(Spielstand& stand, Statistiklayout&& layout) = delete;

    // The text's next piece. A byte order mark at the text's start is skipped.
    void lesen(std::string_view stueck);
    // The text ends here (a last line without a line end still counts).
    void ende();

    int gelesen() const { return gelesen_; }
    // Whether saving the values read loses nothing of the text: false when a line held
    // something beside its number, something that is no number, a value beyond 32 bits, or
    // when text follows the layout's last line. Blanks, line ends of any kind, a byte order
    // mark and missing lines lose nothing.
    bool sauber() const { return sauber_; }
    void unsauber() { sauber_ = false; }

  private:
    enum class Zustand { anfang, vorzeichen, ziffern, danach, rest };
    void zeichen(char c);
    void bom_beenden();
    void zeile_beenden();

    Spielstand& stand_;
    const Statistiklayout& layout_;
    std::size_t zeile_ = 0;
    Zustand zustand_ = Zustand::anfang;
    bool negativ_ = false;
    bool zahl_ = false;  // the line starts with a number
    std::int64_t betrag_ = 0;
    // Carriage returns seen and not yet known to be one line end (before an LF) or several.
    std::size_t wagenruecklaeufe_ = 0;
    bool bom_offen_ = true;  // the text may still start with a byte order mark
    std::size_t bom_gesehen_ = 0;
    int gelesen_ = 0;
    bool sauber_ = true;
};

// Reads the values of a whole text at once (see Statistikleser). Returns how many values
// were read.
int statistik_lesen(std::string_view inhalt, Spielstand& stand, const Statistiklayout& layout);

// All games: won + lost (+ drawn where a game can end even), summed in 64 bits.
std::int64_t partien_summe(const Spielstand& stand, const Statistiklayout& layout);

// Sets gesamte_partien to the sum of all games, kept within 32 bits.
void gesamte_partien_setzen(Spielstand& stand, const Statistiklayout& layout);

// The share of a count in all games, between 0 and 1 whatever a damaged file holds:
// counts can be negative, and their sum can pass what 32 bits hold. With no games (or a
// negative sum) the share is 0.
double anteil(double teil, std::int64_t alle);

// A count as shown: one blank before it, or the minus sign in the blank's place.
std::string anzahl_text(std::int32_t anzahl);

// The pattern "###.00": no leading zeros, two decimals (50 gives "50.00", 0 gives ".00").
std::string format_prozent(double wert, std::string_view dezimalzeichen);

// The pattern "########": the nearest whole number; one that rounds to 0 is an empty text.
std::string format_ganzzahl(double wert);

// What the number labels of the statistics window show, lbl_Anzahl(0) onwards.
struct Statistiktexte {
    std::vector<std::string> lbl_Anzahl;
    // Once a game is counted: the text of the label the layout hands to the main window.
    std::optional<std::string> gemeldet;
};

// Sets gesamte_partien and returns the texts of the number labels.
Statistiktexte statistik_beschriften(Spielstand& stand, const Statistiklayout& layout,
                                     std::string_view dezimalzeichen);

}  // namespace kit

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
std::string statistik_text(const Spielstand& stand, Programm programm);

// One value of a line: leading blanks are skipped, the value ends at a comma or the line
// end, and it must be a whole number that fits in 32 bits.
std::optional<std::int32_t> wert_lesen(std::string_view zeile);

// Reads the values of a file's text into the fields of the layout. A value that is missing
// or cannot be read keeps the value of a new file. Returns how many values were read.
int statistik_lesen(std::string_view inhalt, Spielstand& stand, Programm programm);

// All games: won + lost (+ drawn where a game can end even), summed in 64 bits.
std::int64_t partien_summe(const Spielstand& stand, Programm programm);

// Sets gesamte_partien to the sum of all games, kept within 32 bits.
void gesamte_partien_setzen(Spielstand& stand, Programm programm);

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
    std::optional<std::string> punkte;  // Rilo: the text for the main window's points label
};

// Sets gesamte_partien and returns the texts of the number labels.
Statistiktexte statistik_beschriften(Spielstand& stand, Programm programm,
                                     std::string_view dezimalzeichen);

}  // namespace kit

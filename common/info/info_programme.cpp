/*
 * Holds the fixed sizes, captions and colours of each program's information windows in one
 * constant table, which infobeschreibung() indexes by the Infoprogramm value.
 */
#include "info_programme.h"

#include <array>

namespace kit {

namespace {

constexpr Brkform velmor_brk{"Die Brenk'schen Würfel",
                             rgb(128, 255, 255),
                             6810,
                             5460,
                             "mnu_Deutsch",
                             "&Deutsch",
                             "mnu_English",
                             "&English"};
constexpr Brkform varnelle_brk{
    "Brenk'sche Würfel", rgb(128, 255, 128), 6600,           5400,
    "mnu_deutsch",       "&Deutsch",         "mnu_englisch", "&Englisch"};

// In the order of Infoprogramm.
constexpr std::array<Infobeschreibung, 5> programme{{
    {6960, 6255, 6735, 6015, true, &velmor_brk},    // Velmor
    {8805, 5565, 8535, 5295, false, nullptr},       // Rilo
    {8805, 5565, 8535, 5295, false, nullptr},       // Kastun
    {8805, 5565, 8535, 5295, false, nullptr},       // Murrin
    {6660, 4995, 6375, 4695, true, &varnelle_brk},  // Varnelle
}};
// Catches an entry added on one side only, but not two rows swapped.
static_assert(static_cast<std::size_t>(Infoprogramm::Varnelle) + 1 == programme.size());

}  // namespace

// The index is not range-checked, so pass only named enumerators. The reference stays valid for
// the whole run.
const Infobeschreibung& infobeschreibung(Infoprogramm programm) {
    return programme[static_cast<std::size_t>(programm)];
}

}  // namespace kit

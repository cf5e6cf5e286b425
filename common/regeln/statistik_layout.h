#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "spielstand.h"

namespace kit {

// The programs that keep a statistics file.
enum class Programm { Rilo, Kastun, Murrin, Zantor, Olbrun };

// One value of a statistics file: which field of the Spielstand it holds.
using Statistikfeld = std::int32_t Spielstand::*;

struct Statistiklayout {
    std::string_view datei;                    // relative file name in the working directory
    std::span<const Statistikfeld> felder;     // the fields, in file order
    std::span<const std::int32_t> neue_werte;  // the values of a new file, same order
};

const Statistiklayout& statistiklayout(Programm programm);

// Sets every field of the layout to the value of a new file.
void neue_werte_setzen(Spielstand& stand, Programm programm);

}  // namespace kit

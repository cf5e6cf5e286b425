#pragma once

#include <cstdint>

namespace kit {

// Counters and money of a board game's main window. The shared windows
// (statistics, money) receive it by reference and read and write it directly.
struct Spielstand {
    std::int32_t gewonnene_partien = 0;
    std::int32_t verlorene_partien = 0;
    std::int32_t remis_partien = 0;      // drawn games, where a game can end drawn
    std::int32_t ausgleich_partien = 0;  // games ending even, where the game counts them
    std::int32_t gesamte_partien = 0;
    std::int32_t Einsatz = 0;
    std::int32_t Kredit = 5000;
    std::int32_t Punkte = 0;
};

}  // namespace kit

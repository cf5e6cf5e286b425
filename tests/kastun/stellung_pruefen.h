#pragma once

#include <string>

#include "kastun_regeln.h"

namespace kastun {

// An independent reading of a position for the checks: it walks the board itself and
// does not use the rules' table of runs.
inline bool hat_linie(const Brett& steine, int n) {
    static constexpr int richtungen[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
            for (const auto& r : richtungen) {
                int k = 0;
                while (k < n) {
                    const int zz = z + k * r[0], ss = s + k * r[1];
                    if (zz < 1 || zz > 9 || ss < 1 || ss > 9 || steine[zz][ss] == 0) break;
                    ++k;
                }
                if (k == n) return true;
            }
    return false;
}

inline int steine_zaehlen(const Brett& steine) {
    int n = 0;
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) n += steine[z][s];
    return n;
}

// What is wrong with the position, or an empty text when every stone is sound: flags
// are 0 or 1, a field holds one stone at most, and every stone stands on the base line
// or on another stone.
inline std::string stellungsfehler(const Brett& rote, const Brett& blaue) {
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
            const int rot = rote[z][s], blau = blaue[z][s];
            const char* fehler = nullptr;
            if (rot < 0 || rot > 1 || blau < 0 || blau > 1)
                fehler = "flag not 0 or 1";
            else if (rot + blau == 2)
                fehler = "two stones";
            else if (rot + blau == 1 && z < 9 && rote[z + 1][s] + blaue[z + 1][s] == 0)
                fehler = "floating stone";
            if (fehler)
                return std::string(fehler) + " at " + std::to_string(z) + "," + std::to_string(s);
        }
    for (int i = 0; i <= 9; ++i)
        if (rote[0][i] || rote[i][0] || blaue[0][i] || blaue[i][0])
            return "stone outside the board";
    return {};
}

inline std::string stellungsfehler(const KastunRegeln& r) {
    return stellungsfehler(r.rote_steine, r.blaue_steine);
}

}  // namespace kastun

#include "varnelle_farben.h"

#include <array>
#include <cstdlib>

#include "varnelle_regeln.h"

namespace varnelle {

using namespace kit;

Rgb Feldfarbe(int index) {
    // By the distance d = |c - r| of a field that is neither diagonal nor blue; d = 8 is
    // only 1-9 and 9-1, which are blue.
    static constexpr std::array<Rgb, 8> nach_abstand{
        rgb(0, 0, 0),       rgb(0, 192, 0),     rgb(0, 255, 0),     rgb(128, 255, 128),
        rgb(192, 255, 192), rgb(255, 255, 192), rgb(255, 255, 128), rgb(255, 255, 0),
    };
    switch (VarnelleRegeln::art(index)) {
        case Feldart::diagonal:
            return Rot;
        case Feldart::blau:
            return Blau;
        case Feldart::andere:
            break;
    }
    const int d = std::abs(VarnelleRegeln::spalte(index) - VarnelleRegeln::reihe(index));
    return nach_abstand[static_cast<std::size_t>(d)];
}

}  // namespace varnelle

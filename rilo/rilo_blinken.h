#pragma once

#include "rilo_regeln.h"

// The flash at the end of a game: the piece is erased and drawn again Blinkschritte times,
// in the colour of each step, with a short wait after each. The last step leaves the piece
// in the colour it keeps.
namespace rilo {

enum class Steinfarbe { rot, blau };

inline constexpr int Blinkschritte = 100;

// The wait after each step, in seconds. Without it a screen shows only the last drawing;
// with it the whole flash lasts half a second.
inline constexpr double Blinkpause = 0.005;

// The colour of step 1..Blinkschritte.
constexpr Steinfarbe blinkfarbe(Blinkart art, int schritt) {
    const bool letzter = schritt == Blinkschritte;
    switch (art) {
        case Blinkart::sieg:  // blue, and red again at the end
            return letzter ? Steinfarbe::rot : Steinfarbe::blau;
        case Blinkart::stein_unten:  // red, and blue again at the end
            return letzter ? Steinfarbe::blau : Steinfarbe::rot;
        case Blinkart::rilo_getroffen:  // the red piece covers the stone that hit it
            return Steinfarbe::rot;
    }
    return Steinfarbe::rot;
}

}  // namespace rilo

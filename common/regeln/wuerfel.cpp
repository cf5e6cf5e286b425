/*
 * Throws the three dice, drawing places and faces separately from one random source.
 */
#include "wuerfel.h"

#include "zufall.h"

namespace kit {

Wurf Wurf_gemischt(RandomSource& source) {
    Wurf w;
    w.wuerfel[0] = uniformInt(source, 3);
    do {
        w.wuerfel[1] = uniformInt(source, 3);
    } while (w.wuerfel[1] == w.wuerfel[0]);
    // The die numbers add up to 6, so dice 3 and 1 leave die 2.
    w.wuerfel[2] = 6 - w.wuerfel[0] - w.wuerfel[1];
    for (int k = 0; k < 3; ++k) w.zahl[k] = Augenzahl(w.wuerfel[k], uniformInt(source, 6));
    return w;
}

Wurf Wurf_geordnet(RandomSource& source) {
    Wurf w;
    for (int k = 0; k < 3; ++k) {
        w.wuerfel[k] = k + 1;
        w.zahl[k] = Augenzahl(k + 1, uniformInt(source, 6));
    }
    return w;
}

}  // namespace kit

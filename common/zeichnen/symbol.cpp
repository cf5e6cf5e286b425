#include "symbol.h"

#include "zeichnen.h"

namespace kit {

void symbol_zeichnen(Surface& s, const Symbolbild& b) {
    s.setScale(0, 0, 50, 50);
    s.setBackground(b.grund);
    s.clear();
    s.fillBox(5, 5, 45, 45, b.wuerfel);
    // Pips on the grid of one unit, framed like the dice of the tables.
    augen_zeichnen(s, b.zahl, 0, 0, b.augen, Augenstil{true, 1, 3});
}

}  // namespace kit

/*
 * Draws a Murrin throw on one surface and remembers what it drew. The display never clears the
 * surface; it removes the old dice by painting them again in the background colour, so
 * letzter_wurf_ must match what is on screen.
 */
#include "murrin_wurfanzeige.h"

#include <string>

namespace murrin {

using namespace kit;

namespace {

// A number 1 to 9 as the classic number format prints it: sign place, digit, trailing blank.
std::string zahlformat(int n) {
    return {' ', static_cast<char>('0' + n), ' '};
}

}  // namespace

void gerahmte_augen_zeichnen(Surface& s, int n, double x, double y, Rgb colour) {
    augen_zeichnen(s, n, x, y, colour, Ringstil);
    s.rectangle(x + 11, y + 11, x + 39, y + 39, colour, 1);
}

void GerahmteWurfanzeige::nummern_drucken() {
    // geloescht() lifts this guard after a clear.
    if (nummern_stehen_) return;
    for (int i = 0; i < 9; ++i) {
        s_.setPrintPosition(Spaltennummer_x[static_cast<size_t>(i)], Spaltennummer_y);
        s_.print(zahlformat(i + 1));
    }
    s_.setPrintPosition(Zeilennummer_x, Zeilennummer_start_y);
    for (int i = 1; i <= 9; ++i) {
        // Steps from where the last print left the position, so the order of printing matters.
        s_.setPrintPosition(Zeilennummer_x, s_.printY() + Zeilennummer_abstand);
        s_.print(zahlformat(i));
    }
    nummern_stehen_ = true;
}

void GerahmteWurfanzeige::zeigen(const Wurf& wurf) {
    const Rgb bg = s_.background();
    // Must run before the next loop overwrites the old numbers.
    for (size_t i = 0; i < 3; ++i)
        gerahmte_augen_zeichnen(s_, letzter_wurf_[i], Wuerfelorte[i].x, Wuerfelorte[i].y, bg);
    for (size_t i = 0; i < 3; ++i) {
        letzter_wurf_[i] = wurf.Zahl(static_cast<int>(i) + 1);
        gerahmte_augen_zeichnen(s_, letzter_wurf_[i], Wuerfelorte[i].x, Wuerfelorte[i].y,
                                Wuerfelfarben[i]);
    }
    const int A = letzter_wurf_[0], B = letzter_wurf_[1], C = letzter_wurf_[2];
    // With A = 5 the red square runs from 10 to 80.
    s_.rectangle(10, 10, 10 * A + 30, 10 * A + 30, Rot, 4);
    s_.rectangle(20, 20, 10 * B + 20, 10 * B + 20, Gruen, 4);
    s_.rectangle(30, 30, 10 * C + 10, 10 * C + 10, Blau, 4);
    nummern_drucken();
    balken_zeichnen(s_, zaehler_, A, B, C);
}

}  // namespace murrin

/*
 * Keeps a count for each number and draws it as a bar on the surface. Bars are only drawn over or
 * wiped with background lines, so counts and picture must change together.
 */
#include "wurfdiagramm.h"

#include <algorithm>

namespace kit {

void Wurfdiagramm::achsen_zeichnen(Surface& s) const {
    const Rgb c = p_.achsenfarbe;
    const int w = p_.linienbreite;
    const auto strecke = [&](const Strecke& l) { s.line(l.x1, l.y1, l.x2, l.y2, c, w); };
    strecke(p_.waagrechte_achse);
    strecke(p_.senkrechte_achse);
    const Strecke& waagrecht = p_.waagrechte_achse;
    const double grund = waagrecht.y1;
    for (int v = 1; v <= Zahlen; ++v)
        s.line(balken_x(v), grund, balken_x(v), grund - p_.marken_laenge, c, w);
    // y grows downwards, so the smaller end is the top, whichever way the axis was given.
    const double oberstes = std::min(p_.senkrechte_achse.y1, p_.senkrechte_achse.y2);
    // A spacing of 0 would never end the loop. With grund 1000, top 400 and spacing 200, the ticks
    // lie at 800, 600 and 400.
    for (int i = 1; p_.marken_abstand > 0 && grund - p_.marken_abstand * i >= oberstes; ++i) {
        const double y = grund - p_.marken_abstand * i;
        if (p_.gitter_jede > 0 && i % p_.gitter_jede == 0)
            s.line(p_.gitter_x1, y, waagrecht.x2, y, c, w);
        else
            s.line(p_.marken_x, y, p_.marken_x + p_.marken_laenge, y, c, w);
    }
}

void Wurfdiagramm::wurf_eintragen(Surface& s, const Wurf& wurf) {
    const int w = p_.linienbreite;
    const int werte[3] = {wurf.Zahl(1), wurf.Zahl(2), wurf.Zahl(3)};
    for (int v : werte) {
        auto& n = haeufigkeit_[static_cast<std::size_t>(v)];
        // Checked before counting: with a limit of 10 a bar of 11 stays until its number comes
        // again, then restarts at 1. The zero keeps a repeated value from wiping twice.
        if (n > p_.hoechstzahl) {
            const double x = balken_x(v);
            s.line(x, p_.wisch_y0, x, p_.wisch_y0 - p_.wisch_hoehe * n, s.background(), w);
            n = 0;
        }
    }
    // All three are counted first, so a repeated value is drawn at its final height.
    for (int v : werte) ++haeufigkeit_[static_cast<std::size_t>(v)];
    for (int v : werte) {
        const double x = balken_x(v);
        s.line(x, p_.balken_y0, x, p_.balken_y0 - p_.balken_hoehe * Haeufigkeit(v),
               p_.balkenfarbe(v), w);
    }
}

void Wurfdiagramm::zuruecksetzen(Surface& s) {
    for (int v = 1; v <= Zahlen; ++v) {
        haeufigkeit_[static_cast<std::size_t>(v)] = 0;
        const double x = balken_x(v);
        s.line(x, p_.neu_y1, x, p_.neu_y2, s.background(), p_.linienbreite);
    }
}

}  // namespace kit

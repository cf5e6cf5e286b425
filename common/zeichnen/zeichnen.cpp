/*
 * Draws the pip pictures, the bar chart of thrown numbers and doubles, and the line emblem on a
 * Surface. Pip pictures take their places from one set of grid positions, to which the style adds
 * step, radius and frame. The chart's counts live in the caller's Balkenzaehler: each call counts
 * one throw, then paints over what the last call left.
 */
#include "zeichnen.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kit {

using Punkt = std::pair<int, int>;

std::vector<Punkt> augen_orte(int n) {
    // Every position lies between 17 and 33 with 25 as the middle; the disc frame in
    // augen_zeichnen relies on these limits.
    const std::vector<Punkt> sechs{{25, 17}, {17, 21}, {33, 21}, {17, 29}, {33, 29}, {25, 33}};
    switch (n) {
        case 1:
            return {{25, 25}};
        case 2:
            return {{20, 20}, {30, 30}};
        case 3:
            return {{20, 28}, {25, 20}, {30, 28}};
        case 4:
            return {{25, 17}, {17, 25}, {33, 25}, {25, 33}};
        case 5:
            return {{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}};
        case 6:
            return sechs;
        case 7: {
            auto p = sechs;
            p.push_back({25, 25});
            return p;
        }
        case 8:
        case 9: {
            std::vector<Punkt> p;
            for (int a : {17, 25, 33})
                for (int b : {17, 25, 33})
                    if (n == 9 || a != 25 || b != 25) p.push_back({a, b});
            return p;
        }
        default:
            return {};
    }
}

void augen_zeichnen(Surface& s, int n, double x, double y, Rgb colour, Augenstil stil) {
    const auto pips = augen_orte(n);
    if (pips.empty()) return;
    if (!stil.scheibe) {
        for (auto [a, b] : pips) s.circle(x + a, y + b, 2, colour, 1);
        return;
    }
    const double g = stil.g, rho = stil.rho;
    for (auto [a, b] : pips) s.circle(x + a * g, y + b * g, rho, colour, 1, colour);
    // The frame stands 2 rho outside the outermost pip centres: with g 1 and rho 3 it runs from 11
    // to 39, while the discs begin at 14.
    s.rectangle(x + 17 * g - 2 * rho, y + 17 * g - 2 * rho, x + 33 * g + 2 * rho,
                y + 33 * g + 2 * rho, colour, 1);
}

void zahlenreihe_zeichnen(Surface& s) {
    // Smoothed text printed over itself grows darker at every paint: the row's box is
    // cleared first.
    constexpr double oben = 262;
    s.fillBox(10, oben, 158, oben + s.textHeight(), s.background());
    // Each digit centred under its pair of bars (at 16 i + 3 and 16 i + 6): a run of
    // numbers with blanks drifts off the bars in any face wider than the one it was made for.
    for (int i = 1; i <= 9; ++i) {
        const std::string ziffer = std::to_string(i);
        s.setPrintPosition(16 * i + 4.5 - s.textWidth(ziffer) / 2, oben);
        s.print(ziffer, false);
    }
}

void balken_zeichnen(Surface& s, Balkenzaehler& z, int w1, int w2, int w3) {
    const Rgb bg = s.background();
    const bool dunkel = bg == Dunkel;

    for (int w : {w1, w2, w3}) ++z.zahl_zaehler[static_cast<size_t>(w)];
    // Three equal numbers count as one double: 5, 5, 5 raises pasch_zaehler[5] by one.
    int pasch = 0;
    if (w1 == w2 || w1 == w3) pasch = w1;
    if (w2 == w3) pasch = w2;
    if (pasch) ++z.pasch_zaehler[static_cast<size_t>(pasch)];

    zahlenreihe_zeichnen(s);

    for (int i = 1; i <= 9; ++i) {
        const double a = 16 * i + 3, b = 16 * i + 6;
        auto& zahl = z.zahl_zaehler[static_cast<size_t>(i)];
        auto& doppel = z.pasch_zaehler[static_cast<size_t>(i)];
        // A count past 10 would outgrow the scale, so its bar is painted out and starts again from
        // 0. The count already holds this throw: going from 10 to 11 erases up to y 150, beyond
        // the old bar's end at 160.
        if (zahl > 10) {
            s.line(a, 260, a, 260 - 10.0 * zahl, bg, 3);
            zahl = 0;
        }
        if (doppel > 10) {
            s.line(b, 260, b, 260 - 10.0 * doppel, bg, 3);
            doppel = 0;
        }
        if (zahl > 0) s.line(a, 260, a, 260 - 10.0 * zahl, rgb(149, 149, 0), 3);
        if (doppel > 0) s.line(b, 260, b, 260 - 10.0 * doppel, rgb(149, 0, 149), 3);
    }

    // Axis and scale come after the bars, because erasing a bar also wipes the scale lines it
    // crosses.
    s.line(7, 260, 7, 160, Schwarz, 3);
    for (int i = 1; i <= 10; ++i) {
        const double y = 260 - 10 * i;
        s.line(7, y, 150, y, rgb(14, 0, 14), 1);
        s.line(7, y, 14, y, dunkel ? Gruen : Dunkel, 1);
    }
    s.line(7, 260, 150, 260, bg, 3);
}

void emblem_zeichnen(Surface& s, const Emblemvariante& v, double x, double y, double size,
                     Rgb colour) {
    const double X = std::trunc(x), Y = std::trunc(y);
    const double h = size * std::sqrt(3.0);
    const double cy = Y - v.kreis_hoeher;

    s.circle(X, cy, size, colour, 1);
    s.line(X - h, Y + size, X + h, Y + size, colour, 1);
    s.line(X - h, Y + size, X, Y - 2 * size, colour, 1);

    // p lies at distance size from (X, Y), so on the circle while kreis_hoeher is 0; q is half as
    // far out again on the same ray. For size 8 they are about (4, -6.9) and (6, -10.4) from (X,
    // Y).
    const double px = X + size / 2, py = Y - h / 2;
    const double qx = px + size / 4, qy = py - h / 4;
    const auto teil = [](double wert, double teiler) { return teiler == 0 ? 0 : wert / teiler; };
    const double tx = qx + v.t_dx, ty = qy + v.t_dy;
    const double e1x = qx - teil(h, v.e1_teiler) + v.e1_dx, e1y = qy + size / 8;
    const double e2x = qx + teil(h, v.e2_teiler) + v.e2_dx;
    const double e2y = qy + teil(size, v.e2_teiler_y) + v.e2_dy;
    s.line(px, py, tx, ty, colour, 1);
    s.line(tx, ty, e1x, e1y, colour, 1);
    s.line(tx, ty, e2x, e2y, colour, 1);
    s.arc(X - h, Y + size, h, 5.6, 1.58, colour, 1);
}

}  // namespace kit

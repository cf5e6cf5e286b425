#include "symbol.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "zeichnen.h"

namespace kit {

namespace {

// How the icon is laid on whole pixels at one size, all in pixels: the distance from one pip
// column to the next (a row of the six is half of it off), a pip's width, the space between
// the pips and the frame, and between the frame and the die's edge. The ground takes what
// is left, the same on every side.
struct Symbolraster {
    int pixels;
    int schritt;
    int auge;
    int luft;
    int rand;
};

// Chosen by eye from the picture of 50 x 50 scaled down: pips of an even width on an even
// size, so that the picture has a middle between two pixels and every edge falls the same
// distance from both sides.
constexpr std::array<Symbolraster, 4> raster{{
    {16, 3, 2, 1, 1},
    {22, 5, 4, 1, 1},
    {24, 5, 4, 1, 1},
    {32, 5, 4, 2, 3},
}};

void gerastert_zeichnen(Surface& s, const Symbolbild& b, const Symbolraster& r) {
    const int n = r.pixels;
    s.setScale(0, 0, n, n);
    s.setBackground(b.grund);
    s.clear();
    // Left edge of the first pip column; the pips reach to the mirror of it.
    const int erste = (n - 2 * r.schritt - r.auge) / 2;
    const int rahmen = erste - r.luft - 1;
    const int wuerfel = rahmen - r.rand;
    // Boxes and outlines take whole pixels with both edges included.
    s.fillBox(wuerfel, wuerfel, n - 1 - wuerfel, n - 1 - wuerfel, b.wuerfel);
    s.rectangle(rahmen, rahmen, n - 1 - rahmen, n - 1 - rahmen, b.augen, 1);
    // A place a half step off (the six's rows) rounds away from the middle on both sides, so
    // the picture stays its own mirror image.
    const auto ort = [&](int gitter) {
        return erste + r.schritt + static_cast<int>(std::lround((gitter - 25) * r.schritt / 8.0));
    };
    const int d = r.auge - 1;
    for (auto [a, bb] : augen_orte(b.zahl)) {
        const int x = ort(a), y = ort(bb);
        if (r.auge < 4) {
            s.fillBox(x, y, x + d, y + d, b.augen);
        } else {
            // Wide pips lose their corner pixels, so that they read as discs.
            s.fillBox(x + 1, y, x + d - 1, y + d, b.augen);
            s.fillBox(x, y + 1, x + d, y + d - 1, b.augen);
        }
    }
}

const Symbolraster* symbol_raster(int pixels) {
    for (const Symbolraster& r : raster)
        if (r.pixels == pixels) return &r;
    return nullptr;
}

}  // namespace

bool symbolGerastert(int pixels) {
    return symbol_raster(pixels) != nullptr;
}

std::string symbolisches_svg(const Symbolbild& b) {
    // The die's body as a rounded square, each pip a circle drawn against it, so that the
    // even-odd rule cuts it out; the colour is the one the themes' symbolic icons are drawn
    // in, which a desktop recolours to its own.
    char zahl[64];
    std::string pfad =
        "M 3.5,1 H 12.5 A 2.5,2.5 0 0 1 15,3.5 V 12.5 A 2.5,2.5 0 0 1 12.5,15 H 3.5 "
        "A 2.5,2.5 0 0 1 1,12.5 V 3.5 A 2.5,2.5 0 0 1 3.5,1 Z";
    constexpr double r = 1.1;
    for (auto [a, bb] : augen_orte(b.zahl)) {
        const double x = 8 + (a - 25) * 0.42, y = 8 + (bb - 25) * 0.42;
        std::snprintf(zahl, sizeof zahl,
                      " M %.2f,%.2f a %.1f,%.1f 0 0 1 %.1f,0 a %.1f,%.1f 0 0 1 %.1f,0 Z", x - r, y,
                      r, r, 2 * r, r, r, -2 * r);
        pfad += zahl;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
           "viewBox=\"0 0 16 16\">\n"
           "  <path fill=\"#2e3436\" fill-rule=\"evenodd\" d=\"" +
           pfad + "\"/>\n</svg>\n";
}

void symbol_zeichnen(Surface& s, const Symbolbild& b, int pixels) {
    if (const Symbolraster* r = symbol_raster(pixels)) {
        gerastert_zeichnen(s, b, *r);
        return;
    }
    s.setScale(0, 0, 50, 50);
    s.setBackground(b.grund);
    s.clear();
    s.fillBox(5, 5, 45, 45, b.wuerfel);
    // Pips on the grid of one unit, framed like the dice of the tables.
    augen_zeichnen(s, b.zahl, 0, 0, b.augen, Augenstil{true, 1, 3});
}

}  // namespace kit

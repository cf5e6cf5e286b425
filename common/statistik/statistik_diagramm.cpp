#include "statistik_diagramm.h"

#include "statistik_format.h"

namespace kit {

Diagrammbreite diagrammbreite(const Statistiklayout& layout) {
    return {layout.diagramm_links, layout.diagramm_rechts};
}

void statistik_diagramm_zeichnen(Surface& bild, Spielstand& stand, const Statistiklayout& layout) {
    gesamte_partien_setzen(stand, layout);
    const Diagrammbreite breite = diagrammbreite(layout);
    bild.setScale(breite.links, 1.1, breite.rechts, -0.1);
    // The box keeps what was drawn, so an old chart must go before a new one.
    bild.clear();
    if (stand.gesamte_partien == 0) return;

    // A damaged file can hold negative counts or counts whose sum passes 32 bits; the
    // shares are taken of the exact sum and a bar never leaves its box.
    const std::int64_t alle = partien_summe(stand, layout);
    bild.rectangle(0, 0, 1, anteil(stand.gewonnene_partien, alle), Schwarz, 1, Farbe_gewonnen);
    bild.rectangle(1, 0, 2, anteil(stand.verlorene_partien, alle), Schwarz, 1, Farbe_verloren);
    if (layout.unentschieden) {
        bild.rectangle(2, 0, 3, anteil(stand.*layout.unentschieden, alle), Schwarz, 1, Schwarz);
    }
    for (int x = 1; x <= layout.trennlinien; ++x) bild.line(x, 0, x, 1, Schwarz);

    const double textx = layout.textspalte;
    bild.setFont(8.25);
    bild.setTextColour(Schwarz);
    bild.setPrintPosition(textx, 0.3);
    bild.print("1/4");
    bild.line(0, 0.25, 2, 0.25, Schwarz);
    bild.setPrintPosition(textx, 0.8);
    bild.print("3/4");
    bild.line(0, 0.75, 2, 0.75, Schwarz);

    // The scale on the boundary between the first two bars.
    bild.line(0.6, 1, 1.4, 1, Schwarz);
    bild.line(0.6, 0.5, 1.4, 0.5, Schwarz);
    for (int k = 1; k <= 7; k += 2) bild.line(0.8, k / 8.0, 1.2, k / 8.0, Schwarz);
    for (int k = 1; k <= 15; k += 2) bild.line(0.9, k / 16.0, 1.1, k / 16.0, Schwarz);

    for (const double y : {1.0 / 3.0, 2.0 / 3.0}) {
        bild.line(0, y, 0.5, y, Schwarz);
        bild.line(1.5, y, 2, y, Schwarz);
    }
}

}  // namespace kit

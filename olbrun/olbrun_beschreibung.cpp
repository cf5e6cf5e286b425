/*
 * Describes Olbrun to the shared program shell as constant tables, without any logic of its own.
 * The small tables name the counters to keep, their starting values, the counters to clear and the
 * labels of the statistics window; statistik gathers them, and beschreibung joins it with the
 * program's identity. Won, lost and level games appear in this order throughout, and a new row has
 * to keep it.
 */
#include "olbrun_beschreibung.h"

#include "common/regeln/text.h"

#include <array>

namespace olbrun {

namespace {

using kit::Statistikfeld;
using S = kit::Spielstand;
using W = kit::Statistikwert;

constexpr std::array<Statistikfeld, 3> felder{&S::gewonnene_partien, &S::verlorene_partien,
                                              &S::ausgleich_partien};
// One starting value for each entry of felder, so both arrays must have the same length.
constexpr std::array<std::int32_t, 3> neu{0, 0, 0};
// Clearing also covers gesamte_partien, which is not among the fields listed above.
constexpr std::array<Statistikfeld, 4> loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                &S::ausgleich_partien, &S::gesamte_partien};
constexpr std::array anzeige{W::gewonnen, W::verloren, W::unentschieden};
constexpr kit::Statistikbeschriftung titel[] = {
    {"Label1", QT_TRANSLATE_NOOP("brenk", "gewonnene Partien:"), 240, 360, 1695, 255},
    {"Label2", QT_TRANSLATE_NOOP("brenk", "verlorene Partien:"), 240, 720, 1695, 255},
    {"Label3", QT_TRANSLATE_NOOP("brenk", "ausgeglichene Partien:"), 240, 1080, 1695, 255}};
// Each count shares the top edge of its title, 360, 720 and 1080, so the two tables are moved
// together.
constexpr kit::Statistikbeschriftung zahlen[] = {
    {"lbl_Anzahl(0)", "", 2160, 360, 1095, 255, kit::Farbe_gewonnen},
    {"lbl_Anzahl(1)", "", 2160, 720, 1095, 255, kit::Farbe_verloren},
    {"lbl_Anzahl(2)", "", 2160, 1080, 1095, 255}};

}  // namespace

// Designated initialisers must follow the order in which the members are declared, so new entries
// cannot be put just anywhere.
const kit::Statistiklayout statistik{
    .datei = spiel::statistikdatei,
    .felder = felder,
    .neue_werte = neu,
    .unentschieden = &S::ausgleich_partien,
    .loeschen = loeschen,
    .anzeige = anzeige,
    .diagramm_links = -0.5,
    .diagramm_rechts = 3.5,
    .textspalte = -0.5,
    .trennlinien = 0,
    // The window is small and stands below the game's.
    .versatz_x = 2000,
    .versatz_y = 3000,
    .fenster = {5730,
                2220,
                titel,
                zahlen,
                std::nullopt,
                {"cmd_OK", QT_TRANSLATE_NOOP("brenk", "OK"), 2160, 1440, 1215, 495},
                {"cmd_Loeschen", QT_TRANSLATE_NOOP("brenk", "Löschen"), 240, 1440, 1575, 495},
                3600,
                240,
                1935,
                1695}};

const kit::Spielbeschreibung beschreibung{kennung, &statistik};

}  // namespace olbrun

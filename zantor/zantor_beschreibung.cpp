/*
 * Constant tables that describe Zantor to the shell: statistik ties the saved counters to the
 * rows, buttons and measures of the statistics window, and beschreibung passes that layout on with
 * the program's identity and emblem.
 */
#include "zantor_beschreibung.h"

#include "common/regeln/text.h"

#include <array>

namespace zantor {

namespace {

using kit::rgb;
using kit::Statistikfeld;
using S = kit::Spielstand;
using W = kit::Statistikwert;

// Pointers to members, so the table names counters without holding a Spielstand. neu gives one
// value for each, in the same order.
constexpr std::array<Statistikfeld, 3> felder{&S::gewonnene_partien, &S::verlorene_partien,
                                              &S::gesamte_partien};
constexpr std::array<std::int32_t, 3> neu{0, 0, 0};
// Four values from three counters: anteil has no counter of its own, so felder does not list it.
constexpr std::array anzeige{W::gewonnen, W::verloren, W::gesamt, W::anteil};
constexpr kit::Statistikbeschriftung titel[] = {
    {"lbl_gew", QT_TRANSLATE_NOOP("brenk", "Gewonnene Partien"), 120, 240, 1812, 252,
     kit::Farbe_gewonnen, 9.75},
    {"lbl_verl", QT_TRANSLATE_NOOP("brenk", "Verlorene Partien"), 120, 720, 1812, 252,
     kit::Farbe_verloren, 9.75},
    {"lbl_ges", QT_TRANSLATE_NOOP("brenk", "Gesamte Partien"), 120, 1200, 1812, 252, kit::Schwarz,
     9.75},
    {"lbl_Prozent", QT_TRANSLATE_NOOP("brenk", "Gewinn-Prozent"), 120, 1920, 1812, 252,
     rgb(0, 64, 0), 9.75}};
// Row i belongs to titel[i] and anzeige[i], and its two labels share one top: 240, 720, 1200 or
// 1920. A new row needs an entry in all three tables.
constexpr kit::Statistikbeschriftung zahlen[] = {
    {"lbl_Anzahl(0)", "", 2160, 240, 1092, 252, kit::Farbe_gewonnen, 9.75, false, kit::Silber},
    {"lbl_Anzahl(1)", "", 2160, 720, 1092, 252, kit::Farbe_verloren, 9.75, false, kit::Silber},
    {"lbl_Anzahl(2)", "", 2160, 1200, 1092, 252, kit::Schwarz, 9.75, false, kit::Silber},
    {"lbl_Anzahl(3)", "", 2160, 1920, 1092, 252, rgb(64, 64, 0), 9.75}};

}  // namespace

const kit::Statistiklayout statistik{
    .datei = spiel::statistikdatei,
    .felder = felder,
    .neue_werte = neu,
    .loeschen = felder,
    .anzeige = anzeige,
    .fenster = {5940,
                3240,
                titel,
                zahlen,
                kit::Statistiklinie{120, 1680, 3120},
                {"cmd_OK", QT_TRANSLATE_NOOP("brenk", "OK"), 1320, 2400, 1932, 612},
                {"cmd_Loeschen", QT_TRANSLATE_NOOP("brenk", "Löschen"), 120, 2400, 972, 372},
                3480,
                120,
                2172,
                2892}};

const kit::Spielbeschreibung beschreibung{kennung, &statistik, nullptr, emblem};

}  // namespace zantor

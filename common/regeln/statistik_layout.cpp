/*
 * Describes the statistics of games that can end drawn as constant tables, and resets a Spielstand
 * from such a description. The tables are tied together by position: file fields with their
 * starting values, and displayed values with their number labels. The layout handed out refers to
 * these tables through spans instead of copying them.
 */
#include "statistik_layout.h"

#include <array>

namespace kit {

namespace {

using S = Spielstand;
using W = Statistikwert;

// The order is the file's order, so moving an entry changes which field a stored value belongs to.
constexpr std::array<Statistikfeld, 7> remis_felder{&S::gewonnene_partien,
                                                    &S::verlorene_partien,
                                                    &S::remis_partien,
                                                    &S::gesamte_partien,
                                                    &S::Einsatz,
                                                    &S::Kredit,
                                                    &S::Punkte};
// Parallel to remis_felder: the 5000 at index 5 belongs to Kredit.
constexpr std::array<std::int32_t, 7> remis_neu{0, 0, 0, 0, 0, 5000, 0};
// Einsatz and Kredit are absent, so clearing the statistics leaves the money alone.
constexpr std::array<Statistikfeld, 5> remis_loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                      &S::remis_partien, &S::Punkte,
                                                      &S::gesamte_partien};
// Entry i belongs to lbl_Anzahl(i) in remis_zahlen; both need the same order.
constexpr std::array remis_anzeige{W::gewonnen, W::verloren, W::unentschieden, W::gesamt,
                                   W::anteil_remis_halb};
// The names must match those in remis_titel and the button's; the texts differ from the captions
// there, for example by the missing colon.
constexpr Sprachbeschriftung remis_sprache[] = {
    {"", QT_TRANSLATE_NOOP("brenk", "Statistik")},
    {"lbl_Spiele(1)", QT_TRANSLATE_NOOP("brenk", "gewonnen")},
    {"lbl_Spiele(2)", QT_TRANSLATE_NOOP("brenk", "verloren")},
    {"lbl_Spiele(3)", QT_TRANSLATE_NOOP("brenk", "remis")},
    {"lbl_Spiele(4)", QT_TRANSLATE_NOOP("brenk", "Spiele")},
    {"lbl_Spiele(5)", QT_TRANSLATE_NOOP("brenk", "Prozent")},
    {"cmd_loeschen", QT_TRANSLATE_NOOP("brenk", "&löschen")},
};
// Numbered from 1, while the number labels count from 0: lbl_Spiele(1) shares its top, 120, with
// lbl_Anzahl(0).
constexpr Statistikbeschriftung remis_titel[] = {
    {"lbl_Spiele(1)", QT_TRANSLATE_NOOP("brenk", "gewonnen:"), 120, 120, 1095, 255, Farbe_gewonnen,
     9.75, true},
    {"lbl_Spiele(2)", QT_TRANSLATE_NOOP("brenk", "verloren:"), 120, 360, 1095, 255, Farbe_verloren,
     9.75, true},
    {"lbl_Spiele(3)", QT_TRANSLATE_NOOP("brenk", "remis:"), 120, 600, 1095, 255, Schwarz, 9.75,
     true},
    {"lbl_Spiele(4)", QT_TRANSLATE_NOOP("brenk", "Spiele:"), 120, 960, 1095, 255, rgb(0, 128, 0),
     9.75, true},
    {"lbl_Spiele(5)", QT_TRANSLATE_NOOP("brenk", "Prozent:"), 120, 1440, 1095, 255}};
// The nullopt before the last value stands for the background and is needed to reach rechts.
constexpr Statistikbeschriftung remis_zahlen[] = {
    {"lbl_Anzahl(0)", "", 1320, 120, 735, 255, Farbe_gewonnen, 9.75, true, std::nullopt, true},
    {"lbl_Anzahl(1)", "", 1320, 360, 735, 255, Farbe_verloren, 9.75, true, std::nullopt, true},
    {"lbl_Anzahl(2)", "", 1320, 600, 735, 255, Schwarz, 9.75, true, std::nullopt, true},
    {"lbl_Anzahl(3)", "", 1320, 960, 735, 255, rgb(128, 128, 0), 9.75, true, std::nullopt, true},
    {"lbl_Anzahl(4)", "", 1320, 1440, 735, 255, std::nullopt, 0, false, std::nullopt, true}};

}  // namespace

// Fields the layout does not list, such as ausgleich_partien with remis_statistik, keep their
// value.
void neue_werte_setzen(Spielstand& stand, const Statistiklayout& layout) {
    // The bound comes from felder alone, so neue_werte must be at least as long.
    for (size_t i = 0; i < layout.felder.size(); ++i)
        stand.*(layout.felder[i]) = layout.neue_werte[i];
}

// The characters behind datei must outlive the returned layout, which holds just a view of them;
// the tables have static lifetime.
Statistiklayout remis_statistik(std::string_view datei) {
    // Members left out keep their defaults, such as diagramm_links. Three outcomes need two
    // separator lines, at x = 1 and 2, and a scale reaching 3.5 instead of 2.5.
    return {
        .datei = datei,
        .felder = remis_felder,
        .neue_werte = remis_neu,
        .unentschieden = &S::remis_partien,
        .loeschen = remis_loeschen,
        .anzeige = remis_anzeige,
        .diagramm_rechts = 3.5,
        .trennlinien = 2,
        .sprache = remis_sprache,
        .fenster = {5265,
                    2325,
                    remis_titel,
                    remis_zahlen,
                    Statistiklinie{120, 1320, 2160},
                    {"cmd_OK", QT_TRANSLATE_NOOP("brenk", "&OK"), 120, 1680, 1095, 495, true},
                    {"cmd_loeschen", QT_TRANSLATE_NOOP("brenk", "&Löschen"), 1320, 1680, 855, 495},
                    2280,
                    120,
                    2895,
                    2055}};
}

}  // namespace kit

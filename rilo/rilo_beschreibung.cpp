/*
 * Describes Rilo's statistics as constant data: which counters are kept, what they start with,
 * which are cleared and how the statistics window lays them out. The tables meet in the layout,
 * which the game's description then points to. They are tied together by position or by control
 * name, so a change to one usually needs its partner changed too.
 */
#include "rilo_beschreibung.h"

#include "common/regeln/text.h"

#include <array>

namespace rilo {

namespace {

using kit::rgb;
using kit::Statistikfeld;
using S = kit::Spielstand;
using W = kit::Statistikwert;

constexpr std::array<Statistikfeld, 6> felder{&S::gewonnene_partien,
                                              &S::verlorene_partien,
                                              &S::gesamte_partien,
                                              &S::Einsatz,
                                              &S::Kredit,
                                              &S::Punkte};
// Runs parallel to felder, entry by entry: the fifth value gives Kredit its 5000, the others start
// at 0. A field inserted in one array must be inserted at the same place in the other.
constexpr std::array<std::int32_t, 6> neu{0, 0, 0, 0, 5000, 0};
// Einsatz and Kredit are left out, so clearing the statistics does not touch the player's money.
constexpr std::array<Statistikfeld, 4> loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                &S::Punkte, &S::gesamte_partien};
// The order matches Label(0) to Label(4) and lbl_Anzahl(0) to lbl_Anzahl(4). The percentage has no
// field in felder.
constexpr std::array anzeige{W::gewonnen, W::verloren, W::gesamt, W::anteil, W::punkte};
constexpr kit::Sprachbeschriftung sprache[] = {
    {"", QT_TRANSLATE_NOOP("brenk", "Statistik")},
    {"Label(0)", QT_TRANSLATE_NOOP("brenk", "gewonnene Partien")},
    {"Label(1)", QT_TRANSLATE_NOOP("brenk", "verlorene Partien")},
    {"Label(2)", QT_TRANSLATE_NOOP("brenk", "Gesamt-Anzahl")},
    {"Label(3)", QT_TRANSLATE_NOOP("brenk", "Prozent")},
    {"Label(4)", QT_TRANSLATE_NOOP("brenk", "Punkte")},
    {"cmd_loeschen", QT_TRANSLATE_NOOP("brenk", "&löschen")},
};
constexpr kit::Statistikbeschriftung titel[] = {
    {"Label(0)", QT_TRANSLATE_NOOP("brenk", "gewonnene Spiele:"), 120, 240, 2175, 255,
     kit::Farbe_gewonnen, 9.75, true},
    {"Label(1)", QT_TRANSLATE_NOOP("brenk", "verlorene Spiele:"), 120, 720, 2175, 255,
     kit::Farbe_verloren, 9.75, true},
    {"Label(2)", QT_TRANSLATE_NOOP("brenk", "gesamte Spiele:"), 120, 1200, 2175, 255, kit::Schwarz,
     9.75, true},
    {"Label(3)", QT_TRANSLATE_NOOP("brenk", "Prozent:"), 120, 1680, 615, 255},
    {"Label(4)", QT_TRANSLATE_NOOP("brenk", "Punkte:"), 2040, 1680, 615, 255}};
// The captions stay empty because these labels take the numbers. Each shares its row with the
// title of the same index; the last ends at 2880 + 735 = 3615, flush with the upper three at 2520
// + 1095.
constexpr kit::Statistikbeschriftung zahlen[] = {
    {"lbl_Anzahl(0)", "", 2520, 240, 1095, 255, kit::Farbe_gewonnen, 9.75, true},
    {"lbl_Anzahl(1)", "", 2520, 720, 1095, 255, kit::Farbe_verloren, 9.75, true},
    {"lbl_Anzahl(2)", "", 2520, 1200, 1095, 255, kit::Schwarz, 9.75, true},
    {"lbl_Anzahl(3)", "", 960, 1680, 615, 255},
    {"lbl_Anzahl(4)", "", 2880, 1680, 735, 255}};

}  // namespace

// The index in gemeldet counts from 0 in anzeige, so 4 is W::punkte; reordering anzeige means
// adjusting it.
const kit::Statistiklayout statistik{
    .datei = spiel::statistikdatei,
    .felder = felder,
    .neue_werte = neu,
    .loeschen = loeschen,
    .anzeige = anzeige,
    .gemeldet = 4,  // the main window's points label
    .sprache = sprache,
    .fenster = {6120,
                2730,
                titel,
                zahlen,
                kit::Statistiklinie{120, 1560, 3720},
                {"cmd_OK", QT_TRANSLATE_NOOP("brenk", "&OK"), 120, 2040, 2295, 495},
                {"cmd_loeschen", QT_TRANSLATE_NOOP("brenk", "&Löschen"), 2760, 2040, 975, 495},
                3960,
                120,
                1935,
                2415}};

const kit::Infobeschreibung info{};

const kit::Spielbeschreibung beschreibung{kennung, &statistik, &info, emblem};

}  // namespace rilo

#include "statistik_layout.h"

#include <array>

namespace kit {

namespace {

using S = Spielstand;
using W = Statistikwert;

constexpr std::array<Statistikfeld, 6> rilo_felder{&S::gewonnene_partien,
                                                   &S::verlorene_partien,
                                                   &S::gesamte_partien,
                                                   &S::Einsatz,
                                                   &S::Kredit,
                                                   &S::Punkte};
constexpr std::array<std::int32_t, 6> rilo_neu{0, 0, 0, 0, 5000, 0};
constexpr std::array<Statistikfeld, 4> rilo_loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                     &S::Punkte, &S::gesamte_partien};
constexpr std::array rilo_anzeige{W::gewonnen, W::verloren, W::gesamt, W::anteil, W::punkte};
constexpr Sprachpaar rilo_sprache[] = {
    {"", "statistics", "Statistik"},
    {"Label(0)", "won games", "gewonnene Partien"},
    {"Label(1)", "lost games", "verlorene Partien"},
    {"Label(2)", "total games", "Gesamt-Anzahl"},
    {"Label(3)", "percent", "Prozent"},
    {"Label(4)", "points", "Punkte"},
    {"cmd_loeschen", "&Clear", "&löschen"},
};

// Kastun and Murrin: a game can end drawn.
constexpr std::array<Statistikfeld, 7> remis_felder{&S::gewonnene_partien,
                                                    &S::verlorene_partien,
                                                    &S::remis_partien,
                                                    &S::gesamte_partien,
                                                    &S::Einsatz,
                                                    &S::Kredit,
                                                    &S::Punkte};
constexpr std::array<std::int32_t, 7> remis_neu{0, 0, 0, 0, 0, 5000, 0};
constexpr std::array<Statistikfeld, 5> remis_loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                      &S::remis_partien, &S::Punkte,
                                                      &S::gesamte_partien};
constexpr std::array remis_anzeige{W::gewonnen, W::verloren, W::unentschieden, W::gesamt,
                                   W::anteil_remis_halb};
constexpr Sprachpaar remis_sprache[] = {
    {"", "statistics", "Statistik"},        {"lbl_Spiele(1)", "won", "gewonnen"},
    {"lbl_Spiele(2)", "lost", "verloren"},  {"lbl_Spiele(3)", "remis", "remis"},
    {"lbl_Spiele(4)", "total", "Spiele"},   {"lbl_Spiele(5)", "percent", "Prozent"},
    {"cmd_loeschen", "&Clear", "&löschen"},
};

constexpr std::array<Statistikfeld, 3> zantor_felder{&S::gewonnene_partien, &S::verlorene_partien,
                                                     &S::gesamte_partien};
constexpr std::array zantor_anzeige{W::gewonnen, W::verloren, W::gesamt, W::anteil};

constexpr std::array<Statistikfeld, 3> olbrun_felder{&S::gewonnene_partien, &S::verlorene_partien,
                                                     &S::ausgleich_partien};
constexpr std::array<Statistikfeld, 4> olbrun_loeschen{&S::gewonnene_partien, &S::verlorene_partien,
                                                       &S::ausgleich_partien, &S::gesamte_partien};
constexpr std::array olbrun_anzeige{W::gewonnen, W::verloren, W::unentschieden};

constexpr std::array<std::int32_t, 3> drei_nullen{0, 0, 0};

// Kastun and Murrin keep the same counters and show them alike; only their files differ.
constexpr Statistiklayout remis_layout(std::string_view datei) {
    return {.datei = datei,
            .felder = remis_felder,
            .neue_werte = remis_neu,
            .unentschieden = &S::remis_partien,
            .loeschen = remis_loeschen,
            .anzeige = remis_anzeige,
            .diagramm_rechts = 3.5,
            .trennlinien = 2,
            .sprache = remis_sprache};
}

// In the order of Programm.
const std::array<Statistiklayout, 5> layouts{{
    {.datei = "Rilo_.dat",
     .felder = rilo_felder,
     .neue_werte = rilo_neu,
     .loeschen = rilo_loeschen,
     .anzeige = rilo_anzeige,
     .sprache = rilo_sprache},
    remis_layout("Hurlo_.dat"),
    remis_layout("Murrin_.dat"),
    {.datei = "ZANTOR_s.dat",
     .felder = zantor_felder,
     .neue_werte = drei_nullen,
     .loeschen = zantor_felder,
     .anzeige = zantor_anzeige},
    {.datei = "Olbrun_.dat",
     .felder = olbrun_felder,
     .neue_werte = drei_nullen,
     .unentschieden = &S::ausgleich_partien,
     .loeschen = olbrun_loeschen,
     .anzeige = olbrun_anzeige,
     .diagramm_links = -0.5,
     .diagramm_rechts = 3.5,
     .textspalte = -0.5,
     .trennlinien = 0,
     // Olbrun's window is small and stands below its main window.
     .versatz_x = 2000,
     .versatz_y = 3000},
}};
static_assert(static_cast<std::size_t>(Programm::Olbrun) + 1 == layouts.size());

}  // namespace

const Statistiklayout& statistiklayout(Programm programm) {
    return layouts[static_cast<std::size_t>(programm)];
}

void neue_werte_setzen(Spielstand& stand, Programm programm) {
    const auto& l = statistiklayout(programm);
    for (size_t i = 0; i < l.felder.size(); ++i) stand.*(l.felder[i]) = l.neue_werte[i];
}

}  // namespace kit

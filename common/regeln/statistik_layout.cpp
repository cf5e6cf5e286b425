#include "statistik_layout.h"

#include <array>

namespace kit {

namespace {

using S = Spielstand;

constexpr std::array<Statistikfeld, 6> rilo_felder{&S::gewonnene_partien,
                                                   &S::verlorene_partien,
                                                   &S::gesamte_partien,
                                                   &S::Einsatz,
                                                   &S::Kredit,
                                                   &S::Punkte};
constexpr std::array<std::int32_t, 6> rilo_neu{0, 0, 0, 0, 5000, 0};

constexpr std::array<Statistikfeld, 7> remis_felder{&S::gewonnene_partien,
                                                    &S::verlorene_partien,
                                                    &S::remis_partien,
                                                    &S::gesamte_partien,
                                                    &S::Einsatz,
                                                    &S::Kredit,
                                                    &S::Punkte};
constexpr std::array<std::int32_t, 7> remis_neu{0, 0, 0, 0, 0, 5000, 0};

constexpr std::array<Statistikfeld, 3> zantor_felder{&S::gewonnene_partien, &S::verlorene_partien,
                                                     &S::gesamte_partien};
constexpr std::array<Statistikfeld, 3> olbrun_felder{&S::gewonnene_partien, &S::verlorene_partien,
                                                     &S::ausgleich_partien};
constexpr std::array<std::int32_t, 3> drei_nullen{0, 0, 0};

const Statistiklayout layouts[] = {
    {"Rilo_.dat", rilo_felder, rilo_neu},        {"Hurlo_.dat", remis_felder, remis_neu},
    {"Murrin_.dat", remis_felder, remis_neu},    {"ZANTOR_s.dat", zantor_felder, drei_nullen},
    {"Olbrun_.dat", olbrun_felder, drei_nullen},
};

}  // namespace

const Statistiklayout& statistiklayout(Programm programm) {
    return layouts[static_cast<int>(programm)];
}

void neue_werte_setzen(Spielstand& stand, Programm programm) {
    const auto& l = statistiklayout(programm);
    for (size_t i = 0; i < l.felder.size(); ++i) stand.*(l.felder[i]) = l.neue_werte[i];
}

}  // namespace kit

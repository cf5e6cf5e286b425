#pragma once

// The statistics layouts of every game of the registry (alle_spiele.h), and one of them by
// its file's name, for the tests that run over every game's statistics.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "alle_spiele.h"
#include "statistik_layout.h"

inline std::vector<std::reference_wrapper<const kit::Statistiklayout>> alle_layouts() {
    std::vector<std::reference_wrapper<const kit::Statistiklayout>> v;
    for (const kit::Spielbeschreibung* b : spiele::beschreibungen)
        if (b->statistik) v.emplace_back(*b->statistik);
    return v;
}

// Throws where no game of the registry keeps that file: a renamed file fails the test that
// asks for it by its old name.
inline const kit::Statistiklayout& layout(std::string_view datei) {
    for (const kit::Statistiklayout& l : alle_layouts())
        if (l.datei == datei) return l;
    throw std::out_of_range("no game keeps " + std::string(datei));
}

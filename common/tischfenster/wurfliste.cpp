#include "wurfliste.h"

#include <cassert>
#include <cstddef>

namespace kit {

Wurfliste::Wurfliste(int zeilen) : zeilen_(zeilen), anzeige_(static_cast<std::size_t>(zeilen)) {
    assert(zeilen > 0);
    eintraege_.reserve(static_cast<std::size_t>(zeilen) + 1);
}

void Wurfliste::leeren() {
    eintraege_.clear();
    for (auto& z : anzeige_) z = Wurflistenzeile{};
}

const Wurflistenzeile& Wurfliste::zeile(int r) const {
    assert(r >= 1 && r <= zeilen_);
    return anzeige_[static_cast<std::size_t>(r - 1)];
}

void Wurfliste::zeigen(int r, const Wurf& wurf) {
    auto& z = anzeige_[static_cast<std::size_t>(r - 1)];
    z.werte = {wurf.Zahl(1), wurf.Zahl(2), wurf.Zahl(3)};
    z.belegt = true;
}

void Wurfliste::eintragen(int Spiel_Nr, const Wurf& wurf) {
    if (Spiel_Nr < 1) return;
    if (Spiel_Nr <= zeilen_) {
        eintraege_.resize(static_cast<std::size_t>(Spiel_Nr));
        eintraege_.back() = wurf;
        for (auto& z : anzeige_) z.markiert = false;
        const int r = zeilen_ + 1 - Spiel_Nr;
        zeigen(r, wurf);
        anzeige_[static_cast<std::size_t>(r - 1)].markiert = true;
        return;
    }
    // Full: the newest goes behind the last entry and the oldest drops out; the markings
    // stay where they are, so the top row keeps its mark.
    eintraege_.push_back(wurf);
    if (static_cast<int>(eintraege_.size()) > zeilen_) eintraege_.erase(eintraege_.begin());
    const int n = static_cast<int>(eintraege_.size());
    for (int r = 1; r <= n; ++r) zeigen(r, eintraege_[static_cast<std::size_t>(n - r)]);
}

}  // namespace kit

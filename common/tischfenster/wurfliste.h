#pragma once

#include <array>
#include <vector>

#include "wuerfel.h"

namespace kit {

// One row of the recent-throws list as it stands on screen.
struct Wurflistenzeile {
    std::array<int, 3> werte{};  // die 1, 2, 3
    bool belegt = false;         // shows values; an empty row shows nothing
    bool markiert = false;       // marked background instead of white
    bool operator==(const Wurflistenzeile&) const = default;
};

// The list of the last throws of a game, apart from its boxes: entry 1 is the oldest,
// screen row 1 the top one. While it fills, each throw goes into the row above the last and
// only that row is marked; once full, the rows move down and the top row stays marked.
class Wurfliste {
  public:
    explicit Wurfliste(int zeilen);

    int zeilen() const { return zeilen_; }
    // A new game: every row empty and white.
    void leeren();
    // A counted throw; Spiel_Nr is the count after this throw.
    void eintragen(int Spiel_Nr, const Wurf& wurf);

    // Screen row r, 1 = top.
    const Wurflistenzeile& zeile(int r) const;
    const std::vector<Wurf>& eintraege() const { return eintraege_; }

  private:
    void zeigen(int r, const Wurf& wurf);

    int zeilen_;
    std::vector<Wurf> eintraege_;
    std::vector<Wurflistenzeile> anzeige_;
};

}  // namespace kit

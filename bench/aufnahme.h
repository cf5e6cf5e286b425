#pragma once

// Random games of a board game, measured in the rules alone: the games are played once before
// the clock runs, with a move picker that works out the legal fields, and their throws and
// moves recorded; the benchmark then replays them through a fresh rules object, so that the
// picker's search over the board is not what it times.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "zufall.h"

namespace bench {

// Hands the rules the draws of another source and keeps them.
class Aufnahme final : public kit::RandomSource {
  public:
    explicit Aufnahme(kit::RandomSource& quelle) : quelle_(quelle) {}
    float Zufallszahl() override {
        zahlen.push_back(quelle_.Zufallszahl());
        return zahlen.back();
    }

    std::vector<float> zahlen;

  private:
    kit::RandomSource& quelle_;
};

// Hands the rules the recorded draws again, in order.
class Wiedergabe final : public kit::RandomSource {
  public:
    explicit Wiedergabe(const std::vector<float>& zahlen) : zahlen_(zahlen) {}
    float Zufallszahl() override { return zahlen_[naechste_++ % zahlen_.size()]; }
    // Every draw of the recording was used, and no more: the replay took the same course.
    bool ganz() const { return naechste_ == zahlen_.size(); }

  private:
    const std::vector<float>& zahlen_;
    std::size_t naechste_ = 0;
};

// How many games one recording holds; the replay starts over from the first after the last.
inline constexpr int AufgenommeneSpiele = 500;

// A recording: every draw the rules took, and the player's moves, in order.
template <class Zug>
struct Partien {
    std::vector<float> wuerfe;
    std::vector<Zug> zuege;
};

// One game of a board game until `zu_ende()`: the dice thrown on their turns, the player's
// stones set by `ziehen()`.
template <class Regeln, class ZuEnde, class Ziehen>
void partie(Regeln& regeln, ZuEnde zu_ende, Ziehen ziehen) {
    while (!zu_ende()) {
        if (regeln.Spieler)
            ziehen();
        else
            regeln.wurf_ausfuehren();
    }
}

// The timed loop, a recorded game a round (`spielen`), through rules that `anfangen` makes
// anew on the recorded draws before the first game and after the last of the recording.
template <class Anfangen, class Spielen>
void wiedergeben(benchmark::State& state, const std::vector<float>& wuerfe, Anfangen anfangen,
                 Spielen spielen) {
    std::optional<Wiedergabe> wuerfel;
    int spiel = AufgenommeneSpiele;
    for (auto _ : state) {
        if (spiel == AufgenommeneSpiele) {
            state.PauseTiming();
            if (wuerfel && !wuerfel->ganz()) {
                state.SkipWithError("the replay took another course than the recording");
                break;
            }
            wuerfel.emplace(wuerfe);
            anfangen(*wuerfel);
            spiel = 0;
            state.ResumeTiming();
        }
        spielen();
        ++spiel;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace bench

#pragma once

// Random games of a board game, measured in the rules alone: the games are played once before
// the clock runs, with a move picker that works out the legal fields, and their throws and
// moves recorded; the benchmark then replays them through a fresh rules object, so that the
// picker's search over the board is not what it times.

#include <cstddef>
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

}  // namespace bench

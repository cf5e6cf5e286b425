#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <vector>

#include "wuerfel.h"
#include "zufall.h"

// Returns the given floats in order; running out is a test error.
class ScriptedRandom final : public kit::RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}

    void push(float r) { values_.push_back(r); }
    // Appends the draws that make a fixed-order throw show q1, q2, q3.
    void pushGeordnet(int q1, int q2, int q3);
    // Appends the draws that make a common throw (dice in random places) show q1, q2, q3
    // in places 1, 2, 3: the first order of the dice in which each place's die has its number.
    void pushGemischt(int q1, int q2, int q3);
    // Appends the draw that yields k from uniformInt(n).
    void pushWhole(int k, int n) {
        values_.push_back((static_cast<float>(k) - 0.5f) / static_cast<float>(n));
    }

    float Zufallszahl() override {
        if (next_ >= values_.size()) throw std::out_of_range("ScriptedRandom ran out of values");
        return values_[next_++];
    }
    std::size_t used() const { return next_; }
    std::size_t left() const { return values_.size() - next_; }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// The face of die w that shows number q, or 0 when it has none.
int faceOf(int w, int q);

// A seeded source for property runs: print the seed on failure to replay it.
class SeededRandom final : public kit::RandomSource {
  public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    float Zufallszahl() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

  private:
    std::mt19937 engine_;
};

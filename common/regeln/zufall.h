#pragma once

#include <cstdint>
#include <random>

namespace kit {

// The one random source of a program: uniform floats with 0 <= r < 1.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float Zufallszahl() = 0;
};

// A whole number from 1 to n: the integer part of n * r, plus 1.
int uniformInt(RandomSource& source, int n);

// Production source, seeded once from the clock when it is made.
class ClockSeededRandom final : public RandomSource {
  public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
    float Zufallszahl() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace kit

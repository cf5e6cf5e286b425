#include "zufall.h"

#include <cassert>
#include <chrono>

namespace kit {

int uniformInt(RandomSource& source, int n) {
    assert(n >= 1);
    const float r = source.Zufallszahl();
    assert(r >= 0.0f && r < 1.0f);
    // In float, n * r rounds up to the next whole number for r just below k / n (and to n
    // just below 1). A float has 24 significant bits, so in double the product is exact.
    const int k = static_cast<int>(static_cast<double>(n) * static_cast<double>(r)) + 1;
    assert(k <= n);
    return k;
}

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

float ClockSeededRandom::Zufallszahl() {
    // 24 random bits fill a float's mantissa exactly, so the result is never 1.0.
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

}  // namespace kit

#pragma once

#include <cstdint>
#include <random>

// The game's one random engine. Seeded once (tests and automation choose the seed), so a run
// is repeatable.
class Random {
  public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void seed(uint32_t s) { engine_.seed(s); }
    // Uniform integer in [lo, hi); lo when the range is empty.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
    }
    // Uniform float in [lo, hi].
    float rangeFloat(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(engine_);
    }
    std::mt19937& engine() { return engine_; }

  private:
    std::mt19937 engine_;
};

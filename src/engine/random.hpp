#pragma once

#include <cmath>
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
        auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
        return static_cast<int>(lo + static_cast<int64_t>(below(span)));
    }
    // Uniform float in [lo, hi].
    float rangeFloat(float lo, float hi) {
        float unit = static_cast<float>(engine_()) / 4294967296.0f;
        if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
        return unit * (hi - lo) + lo;
    }
    std::mt19937& engine() { return engine_; }

  private:
    // Uniform in [0, n), n > 0, by multiplying and rejecting the few biased draws. Written
    // out rather than taken from <random>, whose distributions each standard library
    // implements its own way: these draw exactly what GCC's library draws, so the desktop,
    // the browser and any compiler play the same game from the same seed.
    uint32_t below(uint32_t n) {
        uint64_t product = uint64_t{engine_()} * n;
        auto low = static_cast<uint32_t>(product);
        if (low < n) {
            uint32_t threshold = static_cast<uint32_t>(-n) % n;
            while (low < threshold) {
                product = uint64_t{engine_()} * n;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

    std::mt19937 engine_;
};

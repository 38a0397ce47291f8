#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>

// The 32-bit Mersenne Twister: the same numbers as std::mt19937 from the same seed, with a state
// written and read the same way by every standard library (GCC's form: the 624 words, then the
// position), so that a state the browser's build saved loads on the desktop and back. The form
// LLVM's library writes (the 624 words from its position on) is read too.
class MersenneTwister {
  public:
    using result_type = uint32_t;
    static constexpr int N = 624;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    explicit MersenneTwister(uint32_t seed = 5489u) { this->seed(seed); }
    void seed(uint32_t s) {
        x_[0] = s;
        for (uint32_t i = 1; i < N; ++i) x_[i] = 1812433253u * (x_[i - 1] ^ (x_[i - 1] >> 30)) + i;
        p_ = N;
    }
    result_type operator()() {
        if (p_ >= N) twist();
        uint32_t y = x_[p_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

    friend std::ostream& operator<<(std::ostream& out, const MersenneTwister& m) {
        for (uint32_t v : m.x_) out << v << ' ';
        return out << m.p_;
    }
    friend std::istream& operator>>(std::istream& in, MersenneTwister& m) {
        std::array<uint32_t, N> x;
        for (uint32_t& v : x)
            if (!(in >> v)) return in;
        // Without a position (LLVM's form) the words start where the next twist begins.
        uint32_t p = N;
        if (!(in >> p)) {
            if (!in.eof()) return in;
            in.clear(std::ios::eofbit);
            p = N;
        } else if (p > N) {
            in.setstate(std::ios::failbit);
            return in;
        }
        m.x_ = x;
        m.p_ = p;
        return in;
    }

  private:
    // The words in three runs, so that no index wraps and none needs a division.
    void twist() {
        constexpr int M = 397;
        auto next = [](uint32_t word, uint32_t following, uint32_t far) {
            uint32_t y = (word & 0x80000000u) | (following & 0x7fffffffu);
            return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        };
        int k = 0;
        for (; k < N - M; ++k) x_[k] = next(x_[k], x_[k + 1], x_[k + M]);
        for (; k < N - 1; ++k) x_[k] = next(x_[k], x_[k + 1], x_[k + M - N]);
        x_[N - 1] = next(x_[N - 1], x_[0], x_[M - 1]);
        p_ = 0;
    }

    std::array<uint32_t, N> x_{};
    uint32_t p_ = N;
};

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
    MersenneTwister& engine() { return engine_; }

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

    MersenneTwister engine_;
};

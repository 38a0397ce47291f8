#include "loudness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace loudness {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The standard's two stages designed for any rate; at 48 kHz they are its own coefficients.
Biquad headShelf(int rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    double q = 0.5003270373238773;
    double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double mean_square) {
    return mean_square > 0 ? -0.691 + 10 * std::log10(mean_square)
                           : -std::numeric_limits<double>::infinity();
}

double toDb(double v) {
    return v > 0 ? 20 * std::log10(v) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double integrated(const std::vector<float>& samples, int channels, int rate) {
    auto ch = static_cast<std::size_t>(channels);
    std::size_t frames = samples.size() / ch;
    // Each frame's K-weighted energy, summed over the channels (each weighs 1 for stereo).
    std::vector<double> energy(frames, 0.0);
    for (std::size_t c = 0; c < ch; ++c) {
        Biquad shelf = headShelf(rate), pass = highPass(rate);
        for (std::size_t f = 0; f < frames; ++f) {
            double y = pass(shelf(samples[f * ch + c]));
            energy[f] += y * y;
        }
    }
    auto block = static_cast<std::size_t>(0.4 * rate), step = static_cast<std::size_t>(0.1 * rate);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += step) {
        double sum = 0;
        for (std::size_t f = start; f < start + block; ++f) sum += energy[f];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto meanAbove = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double z : blocks)
            if (lufs(z) > gate) sum += z, ++n;
        return n ? sum / n : 0.0;
    };
    double absolute = meanAbove(-70);
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    return lufs(meanAbove(lufs(absolute) - 10));
}

double samplePeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return toDb(peak);
}

double truePeakDb(const std::vector<float>& samples) {
    // Interpolates three points between each two samples of one channel with a windowed sinc;
    // the samples themselves count as they are. Stereo interleaving: the taps step by two.
    constexpr int TAPS = 12, PHASES = 4;
    std::array<std::array<double, 2 * TAPS>, PHASES> kernel{};
    for (int p = 1; p < PHASES; ++p)
        for (int k = -TAPS + 1; k <= TAPS; ++k) {
            double t = k - static_cast<double>(p) / PHASES;
            double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / TAPS);
            kernel[p][static_cast<std::size_t>(k + TAPS - 1)] = sinc * window;
        }
    double peak = 0;
    const std::size_t ch = 2, frames = samples.size() / ch;
    for (std::size_t c = 0; c < ch; ++c)
        for (std::size_t f = 0; f < frames; ++f) {
            peak = std::max(peak, std::fabs(static_cast<double>(samples[f * ch + c])));
            if (f < TAPS || f + TAPS >= frames) continue;
            for (int p = 1; p < PHASES; ++p) {
                double y = 0;
                for (int k = -TAPS + 1; k <= TAPS; ++k)
                    y += kernel[p][static_cast<std::size_t>(k + TAPS - 1)] *
                         samples[(f + static_cast<std::size_t>(k + TAPS) - TAPS) * ch + c];
                peak = std::max(peak, std::fabs(y));
            }
        }
    return toDb(peak);
}

std::size_t clipped(const std::vector<float>& samples) {
    return static_cast<std::size_t>(
        std::count_if(samples.begin(), samples.end(), [](float v) { return std::fabs(v) >= 1.f; }));
}

}  // namespace loudness

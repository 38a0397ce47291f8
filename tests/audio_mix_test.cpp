#include "engine/platform/audio_mix.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/core/options.hpp"
#include "loudness.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

constexpr int RATE = 44100;

// Stereo frames of a sine at `peak`, `seconds` long.
std::vector<float> sine(float peak, double seconds, double hz = 440) {
    std::vector<float> out;
    for (int i = 0; i < static_cast<int>(seconds * RATE); ++i) {
        auto v = static_cast<float>(peak * std::sin(2 * std::numbers::pi * hz * i / RATE));
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

float peakOf(const std::vector<float>& s, std::size_t from = 0) {
    float p = 0;
    for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

}  // namespace

// Whatever the game sums, nothing leaves the master bus above the ceiling, in any size of
// buffer the device asks for.
TEST(Limiter, KeepsEverySampleUnderTheCeiling) {
    struct Case {
        float peak;
        std::size_t buffer;
    };
    for (Case c : {Case{2.f, 1024}, Case{4.f, 512}, Case{1.2f, 37}, Case{0.95f, 4096}}) {
        Limiter limiter(RATE, 2);
        auto s = sine(c.peak, 1.0);
        for (std::size_t at = 0; at < s.size() / 2; at += c.buffer)
            limiter.process(s.data() + at * 2, std::min(c.buffer, s.size() / 2 - at));
        EXPECT_LE(peakOf(s), limiter.ceiling() * 1.0001f) << c.peak << " in " << c.buffer;
        EXPECT_GT(peakOf(s), limiter.ceiling() * 0.9f) << "turned down far more than needed";
    }
}

// A quiet mix is only delayed, and after a bomb the music comes back to its own level.
TEST(Limiter, LeavesQuietSoundAloneAndRecoversAfterAPeak) {
    Limiter limiter(RATE, 2);
    auto quiet = sine(0.5f, 0.5);
    auto in = quiet;
    limiter.process(quiet.data(), quiet.size() / 2);
    EXPECT_NEAR(peakOf(quiet), peakOf(in), 1e-4);

    auto burst = sine(3.f, 0.2);
    limiter.process(burst.data(), burst.size() / 2);
    auto after = sine(0.5f, 1.0);
    limiter.process(after.data(), after.size() / 2);
    EXPECT_NEAR(peakOf(after, after.size() / 2), 0.5f, 0.01f);
}

TEST(MusicDuck, StepsDownWhileABigSoundPlaysAndComesBackAfter) {
    MusicDuck duck(-8.f, 0.06f, 0.7f);
    EXPECT_FLOAT_EQ(duck.level(0), 1.f);
    duck.trigger(0, 1.0);
    float depth = std::pow(10.f, -8.f / 20);
    for (double t = 0; t < 0.5; t += 0.023) duck.level(t);
    EXPECT_NEAR(duck.level(0.5), depth, 0.01f);
    EXPECT_NEAR(duck.level(0.99), depth, 0.01f);
    for (double t = 1; t < 4; t += 0.023) duck.level(t);
    EXPECT_NEAR(duck.level(4), 1.f, 0.01f);
}

class SoundMixTest : public QuietFlightTest {};

// Each sound reports its category and what the player hears of it: the mix's level for its
// category times the player's volume.
TEST_F(SoundMixTest, SoundsReportTheirCategoryAndEffectiveGain) {
    startQuietFlight();
    options::setEffects(50);
    sim({{"op", "sounds"}});
    call("UI_Game.addBomb", {0, 100, 50});
    bool bomb = false;
    auto answer = sim({{"op", "sounds"}});
    for (auto& e : answer["sounds"])
        if (e["source"] == "as_bomb00" && e["op"] == "play") {
            bomb = true;
            EXPECT_EQ(e["category"], "big");
            EXPECT_NEAR(e["gain"].get<double>(), 0.5 * std::pow(10, -4.0 / 20), 1e-4) << e.dump();
        }
    EXPECT_TRUE(bomb) << answer.dump();
}

// The meter the mix is judged by reads a known signal as the broadcast standard does.
TEST(Loudness, ReadsASineAsTheStandardDoesAndFindsPeaksBetweenSamples) {
    for (float peak_db : {0.f, -20.f}) {
        auto s = sine(std::pow(10.f, peak_db / 20), 3.0, 997);
        // Stereo: each channel weighs 1, so a sine in both reads its peak level.
        EXPECT_NEAR(loudness::integrated(s, 2, RATE), peak_db, 0.1) << peak_db;
    }
    // A quarter-rate sine sampled 45 degrees off its crests: every sample at 0.707, the wave at 1.
    std::vector<float> off;
    for (int i = 0; i < RATE; ++i) {
        auto v = static_cast<float>(std::sin(std::numbers::pi / 2 * i + std::numbers::pi / 4));
        off.push_back(v);
        off.push_back(v);
    }
    EXPECT_NEAR(loudness::samplePeakDb(off), -3.01, 0.01);
    EXPECT_NEAR(loudness::truePeakDb(off), 0.0, 0.2);
    EXPECT_EQ(loudness::clipped({0.5f, 1.f, -1.2f}), 2u);
}

#include "engine/platform/audio_mix.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/audio.hpp"

const char* categoryName(SoundCategory category) {
    switch (category) {
        case SoundCategory::Music:
            return "music";
        case SoundCategory::Interface:
            return "interface";
        case SoundCategory::Frequent:
            return "frequent";
        case SoundCategory::Big:
            return "big";
        case SoundCategory::Alert:
            return "alert";
    }
    return "frequent";
}

static float fromDb(float db) {
    return std::pow(10.f, db / 20.f);
}

Limiter::Limiter(int sample_rate, int channels, float ceiling_db, float lookahead_ms,
                 float release_ms)
    : channels_(channels),
      ceiling_(fromDb(ceiling_db)),
      lookahead_(
          std::max<std::size_t>(1, static_cast<std::size_t>(sample_rate * lookahead_ms / 1000))),
      // Most of the way down within the look-ahead, so the hard guard below rarely acts.
      attack_(1 - std::exp(-4.f / static_cast<float>(lookahead_))),
      release_(1 - std::exp(-1000.f / (release_ms * static_cast<float>(sample_rate)))),
      delay_(lookahead_ * static_cast<std::size_t>(channels), 0.f) {}

void Limiter::process(float* samples, std::size_t frames) {
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        float* in = samples + f * ch;
        float peak = 0;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(in[c]));
        float need = peak > ceiling_ ? ceiling_ / peak : 1.f;
        if (need <= held_) {
            held_ = need;
            hold_left_ = lookahead_;
        } else if (hold_left_ > 0) {
            --hold_left_;
        } else {
            held_ = need;
        }
        gain_ += (held_ - gain_) * (held_ < gain_ ? attack_ : release_);

        float* out = delay_.data() + pos_ * ch;
        float delayed_peak = 0;
        for (std::size_t c = 0; c < ch; ++c)
            delayed_peak = std::max(delayed_peak, std::fabs(out[c]));
        // A frame the smoothed gain has not yet caught is held to the ceiling exactly.
        float g = delayed_peak * gain_ > ceiling_ ? ceiling_ / delayed_peak : gain_;
        for (std::size_t c = 0; c < ch; ++c) {
            float next = in[c];
            in[c] = out[c] * g;
            out[c] = next;
        }
        pos_ = (pos_ + 1) % lookahead_;
    }
}

MusicDuck::MusicDuck(float depth_db, float attack_s, float release_s)
    : depth_(fromDb(depth_db)), attack_s_(attack_s), release_s_(release_s) {}

void MusicDuck::trigger(double now, double hold_seconds) {
    hold_until_ = std::max(hold_until_, now + hold_seconds);
}

float MusicDuck::level(double now) {
    auto dt = static_cast<float>(std::max(0.0, now - last_));
    last_ = now;
    bool ducked = now < hold_until_;
    float target = ducked ? depth_ : 1.f;
    float seconds = ducked ? attack_s_ : release_s_;
    level_ += (target - level_) * (1 - std::exp(-dt / seconds));
    return level_;
}

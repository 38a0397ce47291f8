#pragma once

#include <cstddef>
#include <vector>

// The master bus's last stage: keeps every sample under a ceiling without hard clipping. A short
// look-ahead lets the gain come down before a peak arrives; it then recovers over a release time
// so that a bomb over the music is turned down as one swell, not chopped sample by sample.
class Limiter {
  public:
    Limiter(int sample_rate, int channels, float ceiling_db = -1.5f, float lookahead_ms = 2.f,
            float release_ms = 120.f);
    // Limits interleaved float samples in place; the output is the input delayed by the
    // look-ahead.
    void process(float* samples, std::size_t frames);
    float ceiling() const { return ceiling_; }

  private:
    int channels_;
    float ceiling_;
    std::size_t lookahead_;
    float attack_, release_;
    std::vector<float> delay_;  // lookahead_ frames, interleaved
    std::size_t pos_ = 0;
    float held_ = 1;  // the lowest gain needed by a frame still in the delay line
    std::size_t hold_left_ = 0;
    float gain_ = 1;
};

// The music's level while big sounds play over it: down quickly when one starts, held while it
// lasts, back up slowly after. Time is the caller's, in seconds.
class MusicDuck {
  public:
    explicit MusicDuck(float depth_db = -8.f, float attack_s = 0.06f, float release_s = 0.7f);
    void trigger(double now, double hold_seconds);
    // The music's gain at `now`; calls come with time that never goes back.
    float level(double now);

  private:
    float depth_, attack_s_, release_s_;
    double hold_until_ = -1;
    double last_ = 0;
    float level_ = 1;
};

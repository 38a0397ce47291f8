#include "engine/headless/headless_audio.hpp"

void HeadlessAudio::play(AudioSource& s) {
    s.playing = true;
    events_.push_back({s.name, "play", s.category, s.effectiveGain(mix_.music, mix_.effects)});
}

void HeadlessAudio::stop(AudioSource& s) {
    s.playing = false;
    events_.push_back({s.name, "stop", s.category, s.effectiveGain(mix_.music, mix_.effects)});
}

std::vector<HeadlessAudio::Event> HeadlessAudio::take() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

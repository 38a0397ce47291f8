#pragma once

#include <string>
#include <vector>

#include "engine/platform/audio.hpp"

// Records every start and stop instead of playing, for tests and automation.
class HeadlessAudio : public AudioBackend {
  public:
    struct Event {
        std::string source;
        std::string op;  // "play" or "stop"
        SoundCategory category = SoundCategory::Frequent;
        float gain = 0;  // what the player hears of it then, 0 to 1
    };
    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    void setMix(float music, float effects) override { mix_ = {music, effects}; }
    std::vector<Event> take();
    const std::vector<Event>& events() const { return events_; }
    struct Mix {
        float music = 1, effects = 1;
    };
    Mix mix() const { return mix_; }

  private:
    std::vector<Event> events_;
    Mix mix_;
};

#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"

// Records every start and stop instead of playing, for tests and automation.
class HeadlessAudio : public AudioBackend {
  public:
    struct Event {
        std::string source;
        std::string op;  // "play" or "stop"
    };
    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    std::vector<Event> take();
    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
};

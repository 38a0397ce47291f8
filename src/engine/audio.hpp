#pragma once

#include <string>

class AudioSource;

// What the backend does with a source: the headless one records, the desktop one plays.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    // The player's volumes (0 to 1) for the music and for every other sound; they apply at
    // once, to what is playing too, on top of each source's own volume.
    virtual void setMix(float music, float effects) = 0;
};

class AudioSource {
  public:
    std::string name;  // the game's field name, e.g. "as_get_coin" or "as_game[2]"
    std::string clip;  // file stem under assets/audio, e.g. "get_coin"
    bool loop = false;
    bool music = false;  // plays as the one music track rather than as an effect
    float volume = 1.f;
    bool playing = false;  // kept by the backend

    void play();
    void stop();
};

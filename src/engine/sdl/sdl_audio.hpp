#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio.hpp"

class Log;

// The sound device and the decoded clips; outlives the engines that play through it.
class Mixer {
  public:
    Mixer(std::string audio_dir, Log& log);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool open() const { return open_; }
    Mix_Chunk* chunk(const std::string& clip);
    Mix_Music* music(const std::string& clip);

  private:
    std::string read(const std::string& clip);
    std::string dir_;
    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    // A music stream reads its bytes while it plays, so they stay here.
    struct Track {
        std::unique_ptr<std::string> bytes;
        Mix_Music* music = nullptr;
    };
    std::map<std::string, Track> tracks_;
};

// Plays the game's audio sources: those flagged as music one at a time as the music track,
// every other source as an effect on a free channel.
class SdlAudio : public AudioBackend {
  public:
    explicit SdlAudio(Mixer& mixer) : mixer_(mixer) {}
    ~SdlAudio() override;
    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    void setMix(float music, float effects) override;

  private:
    Mixer& mixer_;
    // Sources are only compared, never reached through these: they may have died.
    const AudioSource* music_owner_ = nullptr;
    float music_volume_ = 1;  // the owner's own volume
    struct Channel {
        int channel;
        float volume;  // the source's own volume
    };
    std::map<const AudioSource*, Channel> channels_;
    float music_mix_ = 1, effects_mix_ = 1;
};

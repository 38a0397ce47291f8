#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/audio.hpp"
#include "engine/platform/audio_mix.hpp"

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
    double seconds(const Mix_Chunk& chunk) const;

    // The music's level as set by the game; the duck sets the stream's volume under it, in
    // the audio thread, which only these atomics reach.
    void setMusicVolume(float volume);
    void duckMusic(double hold_seconds);

  private:
    static void postMix(void* self, Uint8* stream, int bytes);
    std::string read(const std::string& clip);
    std::string dir_;
    Log& log_;
    bool open_ = false;
    int rate_ = 44100, channels_ = 2;
    // Mixing in floats lets the sum of loud sounds run past full scale until the limiter
    // brings it back, instead of clipping at every addition.
    std::unique_ptr<Limiter> limiter_;
    MusicDuck duck_;  // the audio thread's own, on the clock of the frames it mixed
    long long frames_mixed_ = 0;
    int music_set_ = -1;  // the stream's volume as last set by the audio thread
    std::atomic<float> music_volume_ = 1;
    std::atomic<double> duck_request_ = 0;  // the longest hold asked since the last buffer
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
    void prepare(const AudioSource& s) override;

  private:
    Mixer& mixer_;
    // Sources are only compared, never reached through these: they may have died.
    const AudioSource* music_owner_ = nullptr;
    float music_gain_ = 1;  // the owner's own volume and level in the mix
    struct Channel {
        int channel;
        float gain;  // the source's own volume and level in the mix
    };
    std::map<const AudioSource*, Channel> channels_;
    float music_mix_ = 1, effects_mix_ = 1;
};

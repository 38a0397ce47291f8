#pragma once

#include <string>

class AudioSource;

// What a sound is to the mix: music plays as the one stream, the others as effects; each
// category has its own level in the game's mix table.
enum class SoundCategory { Music, Interface, Frequent, Big, Alert };
inline constexpr int SOUND_CATEGORIES = 5;
const char* categoryName(SoundCategory category);

// What the backend does with a source: the headless one records, the desktop one plays.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    // The player's volumes (0 to 1) for the music and for every other sound; they apply at
    // once, to what is playing too, on top of each source's own volume.
    virtual void setMix(float music, float effects) = 0;
    // Readies a source's sound ahead of its first play (decoded and kept), so that the first
    // play is as quick as any other.
    virtual void prepare(const AudioSource& /*source*/) {}
};

class AudioSource {
  public:
    std::string name;  // the game's field name, e.g. "as_get_coin" or "as_game[2]"
    std::string clip;  // file stem under assets/audio, e.g. "get_coin"
    bool loop = false;
    float volume = 1.f;
    SoundCategory category = SoundCategory::Frequent;
    float gain = 1.f;          // the mix's level for the category, set by the game
    bool ducks_music = false;  // the music steps back while this sound plays
    bool playing = false;      // kept by the backend

    void play();
    void stop();
    // What the player hears of it: own volume, the category's level and the player's volume.
    float effectiveGain(float music_mix, float effects_mix) const {
        return volume * gain * (category == SoundCategory::Music ? music_mix : effects_mix);
    }
};

#include "engine/sdl/sdl_audio.hpp"

#include <algorithm>

#include "engine/files.hpp"
#include "engine/log.hpp"

Mixer::Mixer(std::string audio_dir, Log& log) : dir_(std::move(audio_dir)), log_(log) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.warn(std::string("no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(24);
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [clip, t] : tracks_) Mix_FreeMusic(t.music);
    Mix_CloseAudio();
    Mix_Quit();
}

std::string Mixer::read(const std::string& clip) {
    auto bytes = Files::readNow(dir_ + "/" + clip + ".ogg");
    if (!bytes) log_.warn("no sound file for clip \"" + clip + "\"");
    return bytes.value_or(std::string{});
}

Mix_Chunk* Mixer::chunk(const std::string& clip) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    std::string bytes = read(clip);
    Mix_Chunk* c = nullptr;
    if (!bytes.empty()) {
        c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!c) log_.warn("sound \"" + clip + "\": " + Mix_GetError());
    }
    chunks_[clip] = c;
    return c;
}

Mix_Music* Mixer::music(const std::string& clip) {
    if (!open_) return nullptr;
    if (auto it = tracks_.find(clip); it != tracks_.end()) return it->second.music;
    Track t;
    t.bytes = std::make_unique<std::string>(read(clip));
    if (!t.bytes->empty()) {
        t.music = Mix_LoadMUS_RW(
            SDL_RWFromConstMem(t.bytes->data(), static_cast<int>(t.bytes->size())), 1);
        if (!t.music) log_.warn("music \"" + clip + "\": " + Mix_GetError());
    }
    return tracks_.emplace(clip, std::move(t)).first->second.music;
}

SdlAudio::~SdlAudio() {
    // The sources go with this engine; so do their sounds.
    if (!mixer_.open()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

static int mixed(float volume, float mix) {
    return static_cast<int>(std::clamp(volume * mix, 0.f, 1.f) * MIX_MAX_VOLUME);
}

void SdlAudio::play(AudioSource& s) {
    s.playing = true;
    if (s.music) {
        if (Mix_Music* m = mixer_.music(s.clip)) {
            Mix_VolumeMusic(mixed(s.volume, music_mix_));
            Mix_PlayMusic(m, -1);
            music_owner_ = &s;
            music_volume_ = s.volume;
        }
        return;
    }
    Mix_Chunk* c = mixer_.chunk(s.clip);
    if (!c) return;
    // A source plays one sound at a time: played again, it starts over on its own channel
    // instead of stacking (a strike's five sirens would sound as one loud chord).
    int own = -1;
    if (auto it = channels_.find(&s); it != channels_.end() && Mix_Playing(it->second.channel) &&
                                      Mix_GetChunk(it->second.channel) == c)
        own = it->second.channel;
    int ch = Mix_PlayChannel(own, c, 0);
    if (ch < 0) return;
    Mix_Volume(ch, mixed(s.volume, effects_mix_));
    // A channel plays one sound at a time: whatever it played before has ended.
    std::erase_if(channels_, [ch](const auto& entry) { return entry.second.channel == ch; });
    channels_[&s] = {ch, s.volume};
}

void SdlAudio::setMix(float music, float effects) {
    music_mix_ = music;
    effects_mix_ = effects;
    if (!mixer_.open()) return;
    if (music_owner_) Mix_VolumeMusic(mixed(music_volume_, music_mix_));
    for (auto& [source, c] : channels_) Mix_Volume(c.channel, mixed(c.volume, effects_mix_));
}

void SdlAudio::stop(AudioSource& s) {
    s.playing = false;
    if (!mixer_.open()) return;
    if (music_owner_ == &s) {
        Mix_HaltMusic();
        music_owner_ = nullptr;
        return;
    }
    auto it = channels_.find(&s);
    if (it == channels_.end()) return;
    // The channel may have moved on to another sound since.
    int ch = it->second.channel;
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == mixer_.chunk(s.clip)) Mix_HaltChannel(ch);
    channels_.erase(it);
}

#include "engine/sdl/sdl_audio.hpp"

#include <algorithm>

#include "engine/diagnostics/log.hpp"
#include "engine/platform/files.hpp"

Mixer::Mixer(std::string audio_dir, Log& log) : dir_(std::move(audio_dir)), log_(log) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(rate_, AUDIO_F32SYS, channels_, 1024) != 0) {
        log_.warn(std::string("no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(24);
    if (format == AUDIO_F32SYS) limiter_ = std::make_unique<Limiter>(rate_, channels_);
    Mix_SetPostMix(&Mixer::postMix, this);
}

void Mixer::postMix(void* self, Uint8* stream, int bytes) {
    auto& m = *static_cast<Mixer*>(self);
    if (!m.limiter_) return;
    auto frames =
        static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(m.channels_);
    m.limiter_->process(reinterpret_cast<float*>(stream), frames);
    m.frames_mixed_ += static_cast<long long>(frames);
    double now = static_cast<double>(m.frames_mixed_) / m.rate_;
    if (double hold = m.duck_request_.exchange(0); hold > 0) m.duck_.trigger(now, hold);
    // Takes effect from the next buffer, some 23 ms on: soon enough for a swell.
    int volume = static_cast<int>(
        std::clamp(m.music_volume_.load() * m.duck_.level(now), 0.f, 1.f) * MIX_MAX_VOLUME);
    // Set only when it changes: most buffers the music stands where it was.
    if (volume != m.music_set_) {
        Mix_VolumeMusic(volume);
        m.music_set_ = volume;
    }
}

double Mixer::seconds(const Mix_Chunk& chunk) const {
    int bytes_per_frame = channels_ * (limiter_ ? 4 : 2);
    return static_cast<double>(chunk.alen) / bytes_per_frame / rate_;
}

void Mixer::setMusicVolume(float volume) {
    music_volume_ = volume;
    if (!limiter_) Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Mixer::duckMusic(double hold_seconds) {
    double asked = duck_request_.load();
    while (asked < hold_seconds && !duck_request_.compare_exchange_weak(asked, hold_seconds)) {
    }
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
    // Not there yet (the page loads the flights' music behind the menu): asked again next time.
    if (t.bytes->empty()) return nullptr;
    t.music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(t.bytes->data(), static_cast<int>(t.bytes->size())), 1);
    if (!t.music) log_.warn("music \"" + clip + "\": " + Mix_GetError());
    return tracks_.emplace(clip, std::move(t)).first->second.music;
}

SdlAudio::~SdlAudio() {
    // The sources go with this engine; so do their sounds.
    if (!mixer_.open()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

// Music streams as it plays: only effects are decoded ahead.
void SdlAudio::prepare(const AudioSource& s) {
    if (s.category != SoundCategory::Music) mixer_.chunk(s.clip);
}

static int mixed(float gain, float mix) {
    return static_cast<int>(std::clamp(gain * mix, 0.f, 1.f) * MIX_MAX_VOLUME);
}

void SdlAudio::play(AudioSource& s) {
    s.playing = true;
    if (s.category == SoundCategory::Music) {
        if (Mix_Music* m = mixer_.music(s.clip)) {
            music_gain_ = s.volume * s.gain;
            mixer_.setMusicVolume(music_gain_ * music_mix_);
            Mix_PlayMusic(m, -1);
            music_owner_ = &s;
        }
        return;
    }
    Mix_Chunk* c = mixer_.chunk(s.clip);
    if (!c) return;
    if (s.ducks_music) mixer_.duckMusic(mixer_.seconds(*c));
    // A source plays one sound at a time: played again, it starts over on its own channel
    // instead of stacking (a strike's five sirens would sound as one loud chord).
    int own = -1;
    if (auto it = channels_.find(&s); it != channels_.end() && Mix_Playing(it->second.channel) &&
                                      Mix_GetChunk(it->second.channel) == c)
        own = it->second.channel;
    int ch = Mix_PlayChannel(own, c, 0);
    if (ch < 0) return;
    float gain = s.volume * s.gain;
    Mix_Volume(ch, mixed(gain, effects_mix_));
    // A channel plays one sound at a time: whatever it played before has ended.
    std::erase_if(channels_, [ch](const auto& entry) { return entry.second.channel == ch; });
    channels_[&s] = {ch, gain};
}

void SdlAudio::setMix(float music, float effects) {
    music_mix_ = music;
    effects_mix_ = effects;
    if (!mixer_.open()) return;
    if (music_owner_) mixer_.setMusicVolume(music_gain_ * music_mix_);
    for (auto& [source, c] : channels_) Mix_Volume(c.channel, mixed(c.gain, effects_mix_));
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

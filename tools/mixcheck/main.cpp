// Renders a scripted busy flight's sounds as the desktop mixes them (the real clips, each
// sound's gain as the game reports it, the music's duck and the master's limiter) and reports
// the loudness of each category, the true peak and the clipped samples against the mix's targets.

#include <SDL.h>
#include <SDL_mixer.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "automation/sim_session.hpp"
#include "engine/platform/audio.hpp"
#include "engine/platform/audio_mix.hpp"
#include "game/core/assets_dir.hpp"
#include "loudness.hpp"

namespace {

constexpr int RATE = 44100, CHANNELS = 2, BUFFER = 1024, VOICES = 24;
constexpr double FRAME_SECONDS = 1.0 / 60;

struct Event {
    long long frame;
    const AudioSource* source;
    std::string clip;
    SoundCategory category;
    float gain;
    bool ducks;
    bool play;
};

// Notes every start and stop with the frame it came in, instead of playing it.
class EventLog : public AudioBackend {
  public:
    explicit EventLog(std::vector<Event>& events, const long long& frame)
        : events_(events), frame_(frame) {}
    void play(AudioSource& s) override { note(s, true); }
    void stop(AudioSource& s) override { note(s, false); }
    void setMix(float music, float effects) override { music_ = music, effects_ = effects; }

  private:
    void note(AudioSource& s, bool play) {
        s.playing = play;
        events_.push_back({frame_, &s, s.clip, s.category, s.effectiveGain(music_, effects_),
                           s.ducks_music, play});
    }
    std::vector<Event>& events_;
    const long long& frame_;
    float music_ = 1, effects_ = 1;
};

// The clips decoded as the desktop's mixer decodes them: float stereo at its rate.
class Clips {
  public:
    Clips() {
        if (Mix_OpenAudio(RATE, AUDIO_F32SYS, CHANNELS, BUFFER) != 0)
            throw std::runtime_error(std::string("no audio decoder: ") + Mix_GetError());
    }
    ~Clips() {
        for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    const Mix_Chunk& get(const std::string& clip) {
        auto& c = chunks_[clip];
        if (!c) c = Mix_LoadWAV((assetsDir() + "/audio/" + clip + ".ogg").c_str());
        if (!c) throw std::runtime_error("cannot decode clip " + clip + ": " + Mix_GetError());
        return *c;
    }

  private:
    std::map<std::string, Mix_Chunk*> chunks_;
};

struct Voice {
    const AudioSource* source;
    const float* data;
    std::size_t frames, pos = 0;
    float gain;
    SoundCategory category;
    bool loop;
};

struct Mix {
    std::map<SoundCategory, std::vector<float>> stems;
    std::vector<float> master, unlimited;
    int dropped = 0;  // effects with no free channel, as the desktop drops them
};

Mix render(const std::vector<Event>& events, long long frames, Clips& clips) {
    auto total = static_cast<std::size_t>(static_cast<double>(frames) * FRAME_SECONDS * RATE);
    total = (total / BUFFER + 1) * BUFFER;
    Mix mix;
    for (int c = 0; c < SOUND_CATEGORIES; ++c)
        mix.stems[static_cast<SoundCategory>(c)].assign(total * CHANNELS, 0.f);
    mix.master.assign(total * CHANNELS, 0.f);
    std::vector<Voice> voices;
    MusicDuck duck;
    Limiter limiter(RATE, CHANNELS);
    float music_level = 1;
    std::size_t next = 0;
    for (std::size_t block = 0; block < total; block += BUFFER) {
        double duck_hold = 0;
        for (std::size_t at = block; at < block + BUFFER; ++at) {
            while (next < events.size() &&
                   static_cast<std::size_t>(static_cast<double>(events[next].frame) *
                                            FRAME_SECONDS * RATE) <= at) {
                const Event& e = events[next++];
                bool music = e.category == SoundCategory::Music;
                auto same = [&](const Voice& v) {
                    return music ? v.category == SoundCategory::Music : v.source == e.source;
                };
                std::erase_if(voices, same);
                if (!e.play) continue;
                long effects = std::count_if(voices.begin(), voices.end(), [](const Voice& v) {
                    return v.category != SoundCategory::Music;
                });
                if (!music && effects >= VOICES) {
                    ++mix.dropped;
                    continue;
                }
                const Mix_Chunk& c = clips.get(e.clip);
                std::size_t length = c.alen / sizeof(float) / CHANNELS;
                voices.push_back({e.source, reinterpret_cast<const float*>(c.abuf), length, 0,
                                  e.gain, e.category, music});
                if (e.ducks) duck_hold = std::max(duck_hold, static_cast<double>(length) / RATE);
            }
            for (Voice& v : voices) {
                float g = v.gain * (v.category == SoundCategory::Music ? music_level : 1.f);
                auto& stem = mix.stems[v.category];
                for (int c = 0; c < CHANNELS; ++c)
                    stem[at * CHANNELS + c] += v.data[v.pos * CHANNELS + c] * g;
                if (++v.pos == v.frames) v.pos = v.loop ? 0 : v.frames;
            }
            std::erase_if(voices, [](const Voice& v) { return v.pos == v.frames; });
        }
        for (std::size_t i = block * CHANNELS; i < (block + BUFFER) * CHANNELS; ++i)
            for (auto& [category, stem] : mix.stems) mix.master[i] += stem[i];
        // As in the desktop's audio thread: the duck is heard from the next buffer on.
        double now = static_cast<double>(block + BUFFER) / RATE;
        if (duck_hold > 0) duck.trigger(now, duck_hold);
        music_level = duck.level(now);
    }
    mix.unlimited = mix.master;
    for (std::size_t block = 0; block < total; block += BUFFER)
        limiter.process(mix.master.data() + block * CHANNELS, BUFFER);
    return mix;
}

void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](auto v) { out.write(reinterpret_cast<const char*>(&v), sizeof v); };
    auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(uint32_t{36 + bytes});
    out.write("WAVEfmt ", 8);
    put(uint32_t{16});
    put(uint16_t{1});
    put(uint16_t{CHANNELS});
    put(uint32_t{RATE});
    put(uint32_t{RATE * CHANNELS * 2});
    put(uint16_t{CHANNELS * 2});
    put(uint16_t{16});
    out.write("data", 4);
    put(bytes);
    for (float v : samples) put(static_cast<int16_t>(std::clamp(v, -1.f, 1.f) * 32767));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"aerolane-mixcheck: a busy flight's sound mix, measured"};
    std::string script = std::string(AEROLANE_SOURCE_DIR) + "/tools/mixcheck/busy_flight.jsonl";
    std::string wav;
    cli.add_option("--script", script, "automation requests that fly the flight, one a line");
    cli.add_option("--wav", wav, "also write the mix to this WAV file, to listen to");
    CLI11_PARSE(cli, argc, argv);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<Event> events;
    long long frame = 0;
    HostOptions options;
    options.keep_log = false;
    SimSession session(options, [&] {
        Engine::Backends b;
        b.audio = std::make_unique<EventLog>(events, frame);
        return b;
    });
    session.setFrameHook([&] { ++frame; });
    std::ifstream in(script);
    if (!in) {
        std::cerr << "mixcheck: cannot read " << script << "\n";
        return 2;
    }
    for (std::string line; std::getline(in, line);) {
        auto answer = session.handle(line);
        if (!answer.value("ok", false)) {
            std::cerr << "mixcheck: " << line << " -> " << answer.dump() << "\n";
            return 2;
        }
    }

    Clips clips;
    Mix mix = render(events, frame, clips);
    if (!wav.empty()) writeWav(wav, mix.master);

    std::vector<float> effects(mix.master.size(), 0.f);
    for (auto& [category, stem] : mix.stems)
        if (category != SoundCategory::Music)
            for (std::size_t i = 0; i < stem.size(); ++i) effects[i] += stem[i];
    auto lufs = [](const std::vector<float>& s) { return loudness::integrated(s, CHANNELS, RATE); };
    std::printf(
        "mixcheck: %.1f s of a busy flight, %zu sound events, %d dropped for want of a "
        "channel\n\n",
        static_cast<double>(frame) * FRAME_SECONDS, events.size(), mix.dropped);
    std::map<std::string, int> plays;
    for (const Event& e : events)
        if (e.play) ++plays[e.source->name];
    for (auto& [name, n] : plays) std::printf("  %-18s %4d plays\n", name.c_str(), n);
    std::printf("\n%-10s %8s %10s\n", "category", "LUFS", "peak dBFS");
    for (auto& [category, stem] : mix.stems)
        std::printf("%-10s %8.1f %10.1f\n", categoryName(category), lufs(stem),
                    loudness::samplePeakDb(stem));
    double music = lufs(mix.stems[SoundCategory::Music]), fx = lufs(effects);
    std::printf("%-10s %8.1f %10.1f\n", "effects", fx, loudness::samplePeakDb(effects));
    std::printf("%-10s %8.1f %10.1f\n\n", "master", lufs(mix.master),
                loudness::samplePeakDb(mix.master));

    double peak = loudness::truePeakDb(mix.master);
    std::size_t clipped = loudness::clipped(mix.master);
    double gap = std::fabs(fx - music);
    std::printf("before the limiter: sample peak %.1f dBFS, %zu samples at or past full scale\n",
                loudness::samplePeakDb(mix.unlimited), loudness::clipped(mix.unlimited));
    bool ok = peak <= -1.0 && clipped == 0 && gap <= 4.0;
    std::printf(
        "true peak %.2f dBFS (target <= -1)   clipped %zu (target 0)   effects %+.1f LU "
        "from the music (target within 4)   %s\n",
        peak, clipped, fx - music, ok ? "ok" : "MISSED");
    return ok ? 0 : 1;
}

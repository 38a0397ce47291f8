#ifdef AEROLANE_DESKTOP_PATH

#include "engine/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/diagnostics/log.hpp"
#include "game/core/assets_dir.hpp"

namespace {

AudioSource source(const std::string& clip) {
    AudioSource s;
    s.name = "as_" + clip;
    s.clip = clip;
    return s;
}

}  // namespace

// A meteor strike plays its siren once per marker, 0.3 s apart, on the one flight source.
TEST(SdlAudio, ASourcePlayedAgainStartsOverInsteadOfStacking) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    Mixer mixer(assetsDir() + "/audio", log);
    ASSERT_TRUE(mixer.open()) << "no audio device under the dummy driver";
    SdlAudio audio(mixer);
    AudioSource siren = source("alert_big"), coin = source("get_coin"),
                second_siren = source("alert_big");
    for (int i = 0; i < 5; ++i) audio.play(siren);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.play(coin);
    audio.play(second_siren);
    EXPECT_EQ(Mix_Playing(-1), 3) << "other sources, even of the same clip, still sound with it";
    audio.stop(siren);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

// A prepared sound is decoded and kept: its first play needs its file no more.
TEST(SdlAudio, APreparedSoundPlaysWithoutReadingItsFileAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "aerolane_prepared_audio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(assetsDir() + "/audio/get_coin.ogg", dir / "get_coin.ogg");
    Log log;
    Mixer mixer(dir.string(), log);
    ASSERT_TRUE(mixer.open()) << "no audio device under the dummy driver";
    SdlAudio audio(mixer);
    AudioSource coin = source("get_coin");
    audio.prepare(coin);
    fs::remove_all(dir);
    audio.play(coin);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(log.warningCount(), 0);
}

#endif

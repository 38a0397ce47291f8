#ifdef AEROLANE_DESKTOP_PATH

#include "engine/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log.hpp"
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

#endif

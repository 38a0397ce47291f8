#include "game/core/sound_mix.hpp"

#include <array>
#include <cmath>
#include <memory>

#include "engine/scene/node.hpp"

namespace {

// Tuned with tools/mixcheck over a busy flight (docs/sound.md): effects together sit within
// a few LU of the music, a coin ding well under the boss's horn, and only a bomb or the
// boss's arrival pushes the music back.
constexpr std::array<CategoryMix, SOUND_CATEGORIES> MIX{{
    {SoundCategory::Music, 0.f, false},
    {SoundCategory::Interface, -6.f, false},
    {SoundCategory::Frequent, -10.f, false},
    {SoundCategory::Big, -4.f, true},
    {SoundCategory::Alert, -6.f, false},
}};

}  // namespace

const CategoryMix& categoryMix(SoundCategory category) {
    return MIX.at(static_cast<std::size_t>(category));
}

AudioSource& attachSound(Node& node, const std::string& name, const std::string& clip,
                         SoundCategory category) {
    node.audio = std::make_unique<AudioSource>();
    AudioSource& s = *node.audio;
    s.name = name;
    s.clip = clip;
    s.category = category;
    s.loop = category == SoundCategory::Music;
    const CategoryMix& mix = categoryMix(category);
    s.gain = std::pow(10.f, mix.gain_db / 20.f);
    s.ducks_music = mix.ducks_music;
    return s;
}

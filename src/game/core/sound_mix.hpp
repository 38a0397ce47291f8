#pragma once

#include <string>

#include "engine/platform/audio.hpp"

class Node;

// How loud each kind of sound sits in the game's mix, relative to the music.
struct CategoryMix {
    SoundCategory category;
    float gain_db;
    bool ducks_music;  // the music steps back while such a sound plays
};
const CategoryMix& categoryMix(SoundCategory category);

// Gives `node` its sound: the field name the automation reports, the clip, and the mix's
// level for its category. Music loops; everything else plays once.
AudioSource& attachSound(Node& node, const std::string& name, const std::string& clip,
                         SoundCategory category);

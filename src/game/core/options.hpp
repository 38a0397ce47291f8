#pragma once

#include <string>

#include "game/core/strings.hpp"

// The player's options beside the sound switch. Each is saved under its store key the moment
// it changes; at their defaults the game plays as it always has.
struct Options {
    int music = 100;            // opt_music: 0-100 in steps of 10
    int effects = 100;          // opt_effects
    bool reduce_flash = false;  // opt_reduce_flash: soft edge glows instead of flashes, no shake
    bool left_handed = false;   // opt_left_handed: the flight's action buttons mirrored
    Language language = Language::Zh;  // opt_language: "zh" or "en"
    bool vibrate = true;               // opt_vibrate
};

namespace options {

inline constexpr int VOLUME_STEP = 10;

const Options& get();
// Reads every option from the store and applies it. A stored value out of range reads as the
// default, with one warning naming the key and the value.
void load();
// A store that has never held the language takes the device's from now on (before load()):
// the first run speaks the player's language, and a later choice of theirs stays.
void adoptDeviceLanguage(Language language);

// Each saves its option and applies it at once.
void setMusic(int volume);
void setEffects(int volume);
void setReduceFlash(bool on);
void setLeftHanded(bool on);
void setLanguage(Language language);
void setVibrate(bool on);

// A short vibration for a hit or a bomb, when the player wants them.
void buzz();
// The clip a full-screen flash plays: its calm edge glow "<clip>_soft", as long as the flash,
// for a player who wants fewer flashes.
std::string flashClip(const std::string& clip);

}  // namespace options

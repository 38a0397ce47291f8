#include "game/core/options.hpp"

#include <algorithm>
#include <string>
#include "engine/loop/engine.hpp"

namespace options {

namespace {

Options current;

constexpr int BUZZ_MS = 40;
constexpr const char* LANGUAGE_KEY = "opt_language";

// An int option from the store: `def` when absent, and when out of range with a warning.
int readInt(const char* key, int def, bool (*valid)(int)) {
    Engine& eng = Engine::get();
    int v = eng.prefs.getInt(key, def);
    if (valid(v)) return v;
    eng.log.warn(std::string("option ") + key + " holds " + std::to_string(v) +
                 ", out of range: the default " + std::to_string(def) + " is used");
    return def;
}

bool isVolume(int v) {
    return v >= 0 && v <= 100 && v % VOLUME_STEP == 0;
}

bool isSwitch(int v) {
    return v == 0 || v == 1;
}

int clampVolume(int v) {
    return std::clamp(v / VOLUME_STEP * VOLUME_STEP, 0, 100);
}

void applyMix() {
    Engine::get().audio->setMix(current.music / 100.f, current.effects / 100.f);
}

// Every text shown, and every sprite with words drawn in, in the language of the moment.
void applyLanguage() {
    Engine& eng = Engine::get();
    strings::setLanguage(current.language);
    eng.sprites.setVariant(current.language == Language::En ? "en" : "");
    strings::sayAgain(eng.scene.root());
}

}  // namespace

const Options& get() {
    return current;
}

void load() {
    Engine& eng = Engine::get();
    Options def;
    current.music = readInt("opt_music", def.music, isVolume);
    current.effects = readInt("opt_effects", def.effects, isVolume);
    current.reduce_flash = readInt("opt_reduce_flash", def.reduce_flash, isSwitch) == 1;
    current.left_handed = readInt("opt_left_handed", def.left_handed, isSwitch) == 1;
    current.vibrate = readInt("opt_vibrate", def.vibrate, isSwitch) == 1;
    std::string code = eng.prefs.getString(LANGUAGE_KEY, strings::code(def.language));
    if (!strings::parse(code, current.language)) {
        eng.log.warn("option " + std::string(LANGUAGE_KEY) + " holds \"" + code +
                     "\", not zh or en: the default " + strings::code(def.language) + " is used");
        current.language = def.language;
    }
    applyMix();
    applyLanguage();
}

void adoptDeviceLanguage(Language language) {
    Prefs& prefs = Engine::get().prefs;
    if (!prefs.has(LANGUAGE_KEY)) prefs.setString(LANGUAGE_KEY, strings::code(language));
}

void setMusic(int volume) {
    current.music = clampVolume(volume);
    Engine::get().prefs.setInt("opt_music", current.music);
    applyMix();
}

void setEffects(int volume) {
    current.effects = clampVolume(volume);
    Engine::get().prefs.setInt("opt_effects", current.effects);
    applyMix();
}

void setReduceFlash(bool on) {
    current.reduce_flash = on;
    Engine::get().prefs.setInt("opt_reduce_flash", on ? 1 : 0);
}

void setLeftHanded(bool on) {
    current.left_handed = on;
    Engine::get().prefs.setInt("opt_left_handed", on ? 1 : 0);
}

void setLanguage(Language language) {
    current.language = language;
    Engine::get().prefs.setString(LANGUAGE_KEY, strings::code(language));
    applyLanguage();
}

void setVibrate(bool on) {
    current.vibrate = on;
    Engine::get().prefs.setInt("opt_vibrate", on ? 1 : 0);
}

std::string flashClip(const std::string& clip) {
    return current.reduce_flash ? clip + "_soft" : clip;
}

void buzz() {
    if (current.vibrate) Engine::get().haptics.vibrate(BUZZ_MS);
}

}  // namespace options

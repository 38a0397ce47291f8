#include "game/flight/flight_sound.hpp"

#include "engine/platform/audio.hpp"
#include "game/core/app.hpp"

void playSound(AudioSource* source) {
    if (App::is_sound == 1 && source) source->play();
}

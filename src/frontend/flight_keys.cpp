#include "flight_keys.hpp"

namespace {

struct KeyButton {
    SDL_Keycode key;
    const char* path;  // under the flight screen
};
const KeyButton KEY_BUTTONS[] = {
    {SDLK_SPACE, "btn_item1"},   // bomb
    {SDLK_LSHIFT, "btn_item0"},  // sprint
    {SDLK_RSHIFT, "btn_item0"},   {SDLK_e, "btn_skill"},
    {SDLK_RETURN, "btn_start"},  // start sprint
    {SDLK_KP_ENTER, "btn_start"},
};

}  // namespace

int FlightKeys::steerIndex(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return 0;
        case SDLK_RIGHT:
        case SDLK_d:
            return 1;
        case SDLK_UP:
        case SDLK_w:
            return 2;
        case SDLK_DOWN:
        case SDLK_s:
            return 3;
        default:
            return -1;
    }
}

void FlightKeys::keyDown(Engine& eng, SDL_Keycode key, bool repeat) {
    if (int i = steerIndex(key); i >= 0) {
        held_[i] = true;
        return;
    }
    if (repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_p) {
        pauseFlight(eng);
        return;
    }
    for (const KeyButton& kb : KEY_BUTTONS)
        if (kb.key == key) pressFlightButton(eng, kb.path);
}

void FlightKeys::keyUp(SDL_Keycode key) {
    if (int i = steerIndex(key); i >= 0) held_[i] = false;
}

void FlightKeys::focusLost(Engine& eng) {
    for (bool& h : held_) h = false;
    pauseFlight(eng);
}

void FlightKeys::update(Engine& eng, double real_seconds, bool pointer_held) {
    Vec2 dir{(held_[1] ? 1.f : 0.f) - (held_[0] ? 1.f : 0.f),
             (held_[2] ? 1.f : 0.f) - (held_[3] ? 1.f : 0.f)};
    steering_.update(eng, dir, real_seconds, pointer_held);
}

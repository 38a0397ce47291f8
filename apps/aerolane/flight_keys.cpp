/*
 * Turns held keys into a virtual finger on the flight's steering pad, and other keys into button
 * clicks or a pause. Key events only record the steering state; update, called with the elapsed
 * time, turns it into queued Down, Move and Up input. Buttons and pausing first hit-test the
 * screen, so whatever covers the field blocks the keys as it would a touch.
 */
#include "flight_keys.hpp"

#include <cmath>
#include <string>

#include "core/app.hpp"
#include "platform/engine.hpp"
#include "run/ui_game.hpp"

// Design units a held steering key drags per second: crossing the screen takes about a second.
static constexpr float STEER_SPEED = 620;
// The virtual finger lifts and lands again in the middle before it would leave the pad.
static constexpr float EDGE = 40;
static constexpr Vec2 MIDDLE{DESIGN_W / 2, DESIGN_H / 2};

namespace {

struct KeyButton {
    SDL_Keycode key;
    const char* path;  // under the flight screen
};
const KeyButton KEY_BUTTONS[] = {
    {SDLK_SPACE, "btn_item1"},   // bomb
    {SDLK_LSHIFT, "btn_item0"},  // sprint
    {SDLK_RSHIFT, "btn_item0"},
    {SDLK_e, "btn_skill"},
};

// Null unless the flight screen exists and is active, which makes the keys below do nothing
// elsewhere.
Node* flightScreen() {
    App* app = App::share();
    return app && app->ui_game && app->ui_game->activeInTree() ? app->ui_game : nullptr;
}

Vec2 screenPoint(const Node& n) {
    // World positions count from the middle of the screen and input points from a corner, hence
    // the shift.
    return n.worldPos() + MIDDLE;
}

// The steering pad when a touch at `screen` would land on it (nothing covers it there).
bool padTakes(Engine& eng, Vec2 screen) {
    Node* flight = flightScreen();
    Node* hit = flight ? eng.input.hitTest(screen) : nullptr;
    // The pad is recognised by its place, not its name: a node taking pointer input directly under
    // the flight screen.
    return hit && hit->pointer && hit->parent() == flight;
}

// Presses a button as a touch would: only when it is shown, interactable and on top.
void pressButton(Engine& eng, const char* path) {
    Node* flight = flightScreen();
    Node* b = flight ? flight->find(path) : nullptr;
    if (!b || !b->button || !b->activeInTree() || !b->button->interactable) return;
    if (eng.input.hitTest(screenPoint(*b)) != b) return;
    auto click = b->button->on_click;
    if (click) eng.dispatch(click);
}

}  // namespace

bool pauseFlight(Engine& eng) {
    UI_Game* game = UI_Game::share();
    if (!game || !flightScreen() || UI_Game::dead_state != 0 || eng.time.time_scale != 1.f)
        return false;
    // A panel over the field takes this hit instead of the pad, so a second pause is not opened on
    // top of it.
    if (!padTakes(eng, MIDDLE)) return false;
    eng.dispatch([game] { game->btnPause(0); });
    return true;
}

void FlightKeys::keyDown(Engine& eng, SDL_Keycode key, bool repeat) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            held_[0] = true;
            return;
        case SDLK_RIGHT:
        case SDLK_d:
            held_[1] = true;
            return;
        case SDLK_UP:
        case SDLK_w:
            held_[2] = true;
            return;
        case SDLK_DOWN:
        case SDLK_s:
            held_[3] = true;
            return;
        case SDLK_ESCAPE:
        case SDLK_p:
            if (!repeat) pauseFlight(eng);
            return;
        default:
            break;
    }
    // Steering returned above, so this only stops a held key from pressing its button again and
    // again.
    if (repeat) return;
    for (const KeyButton& kb : KEY_BUTTONS)
        if (kb.key == key) pressButton(eng, kb.path);
}

void FlightKeys::keyUp(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            held_[0] = false;
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            held_[1] = false;
            break;
        case SDLK_UP:
        case SDLK_w:
            held_[2] = false;
            break;
        case SDLK_DOWN:
        case SDLK_s:
            held_[3] = false;
            break;
        default:
            break;
    }
}

void FlightKeys::focusLost(Engine& eng) {
    // Key-up events may go to another window once focus is gone, so a key left held here would
    // steer on.
    for (bool& h : held_) h = false;
    pauseFlight(eng);
}

Vec2 FlightKeys::direction() const {
    // Opposite keys cancel out to zero; up is positive y.
    return {(held_[1] ? 1.f : 0.f) - (held_[0] ? 1.f : 0.f),
            (held_[2] ? 1.f : 0.f) - (held_[3] ? 1.f : 0.f)};
}

void FlightKeys::update(Engine& eng, double real_seconds, bool pointer_held) {
    Vec2 dir = direction();
    bool steering = (dir.x != 0 || dir.y != 0) && !pointer_held;
    if (!steering) {
        // The lift goes out once, when the keys are released or a real pointer takes over.
        if (dragging_) eng.input.queue(Input::Phase::Up, finger_);
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        if (!padTakes(eng, MIDDLE)) return;
        finger_ = MIDDLE;
        eng.input.queue(Input::Phase::Down, finger_);
        dragging_ = true;
    }
    // Dividing by the length keeps diagonals at the same speed: in a 1/60 s frame the finger moves
    // about 10.3 units straight, or 7.3 on each axis diagonally.
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    Vec2 next = finger_ + dir * (STEER_SPEED * static_cast<float>(real_seconds) / len);
    if (next.x < EDGE || next.x > DESIGN_W - EDGE || next.y < EDGE || next.y > DESIGN_H - EDGE) {
        eng.input.queue(Input::Phase::Up, finger_);
        // Carries only this frame's step over to the new landing point. The Down at the middle
        // comes before the Move, so the jump back is not itself a drag.
        next = MIDDLE + (next - finger_);
        eng.input.queue(Input::Phase::Down, MIDDLE);
    }
    finger_ = next;
    eng.input.queue(Input::Phase::Move, finger_);
}

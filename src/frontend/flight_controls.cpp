#include "flight_controls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.hpp"
#include "game/flight/flight_status.hpp"

// The virtual finger lifts and lands again in the middle before it would leave the pad.
static constexpr float EDGE = 40;

Node* flightScreen() {
    return flight::screen();
}

// The steering pad when a touch at `screen` would land on it (nothing covers it there).
static bool padTakes(Engine& eng, Vec2 screen) {
    Node* flight = flightScreen();
    Node* hit = flight ? eng.input.hitTest(screen) : nullptr;
    return hit && hit->pointer && hit->parent() == flight;
}

static std::function<void(Node&)>& pressObserver() {
    static std::function<void(Node&)> observer;
    return observer;
}

void setPressObserver(std::function<void(Node& button)> observer) {
    pressObserver() = std::move(observer);
}

bool pauseFlight(Engine& eng) {
    if (!flight::status().flying || eng.time.time_scale != 1.f) return false;
    if (!padTakes(eng, FIELD_MIDDLE)) return false;
    eng.dispatch(flight::pause);
    if (pressObserver()) pressObserver()(*flightScreen()->find("btn_pause"));
    return true;
}

bool flightInPlay(Engine& eng) {
    return padTakes(eng, FIELD_MIDDLE);
}

// Clicked at once rather than touched: a touch would take the pad from the finger or key that
// steers on it. The observer hears of it once it is done, as a recording's event after the
// frame before.
static void click(Engine& eng, Node& b) {
    auto on_click = b.button->on_click;
    if (on_click) eng.dispatch(on_click);
    if (pressObserver()) pressObserver()(b);
}

bool pressFlightButton(Engine& eng, const char* path) {
    Node* b = flight::button(path);
    if (!eng.input.tapPoint(b)) return false;
    click(eng, *b);
    return true;
}

bool pressButton(Engine& eng, Node* b) {
    if (!eng.input.tapPoint(b)) return false;
    click(eng, *b);
    return true;
}

void KeySteering::update(Engine& eng, Vec2 dir, double real_seconds, bool pointer_held) {
    bool steering = (dir.x != 0 || dir.y != 0) && !pointer_held;
    if (!steering) {
        if (dragging_) eng.input.queue(Input::Phase::Up, finger_);
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        if (!padTakes(eng, FIELD_MIDDLE)) return;
        finger_ = FIELD_MIDDLE;
        eng.input.queue(Input::Phase::Down, finger_);
        dragging_ = true;
    }
    float len = std::max(1.f, std::sqrt(dir.x * dir.x + dir.y * dir.y));
    Vec2 next = finger_ + dir * (SPEED * static_cast<float>(real_seconds) / len);
    if (next.x < EDGE || next.x > DESIGN_W - EDGE || next.y < EDGE || next.y > DESIGN_H - EDGE) {
        eng.input.queue(Input::Phase::Up, finger_);
        next = FIELD_MIDDLE + (next - finger_);
        eng.input.queue(Input::Phase::Down, FIELD_MIDDLE);
    }
    finger_ = next;
    eng.input.queue(Input::Phase::Move, finger_);
}

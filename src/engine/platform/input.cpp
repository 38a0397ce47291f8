#include "engine/platform/input.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/loop/engine.hpp"

Vec2 touchSize(const Node& n) {
    if (!n.button) return n.size;
    return {std::max(n.size.x, n.button->touch.x), std::max(n.size.y, n.button->touch.y)};
}

bool rectContains(const Node& n, Vec2 p) {
    Vec2 c = n.worldPos();
    Vec2 s = n.worldScale();
    Vec2 area = touchSize(n);
    float hw = std::fabs(area.x * s.x) / 2, hh = std::fabs(area.y * s.y) / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

static bool takesPointer(const Node& n) {
    return n.button || n.pointer || (n.image && n.image->raycast);
}

void Input::queue(Phase phase, Vec2 screen) {
    events_.push_back({phase, screen});
    if (observer_) observer_(phase, screen);
}

Node* Input::hitTest(Vec2 screen) const {
    Vec2 p = screenToScene(screen);
    Node* hit = nullptr;
    // Draw order is tree order, so the last match is the topmost.
    Engine::get().scene.forEachActive([&](Node& n) {
        if (takesPointer(n) && rectContains(n, p)) hit = &n;
    });
    return hit;
}

std::optional<Vec2> Input::tapPoint(const Node* button) const {
    if (!button || !button->button || !button->button->interactable || !button->activeInTree())
        return std::nullopt;
    Vec2 centre = sceneToScreen(button->worldPos());
    if (hitTest(centre) != button) return std::nullopt;
    return centre;
}

Node* Input::target() const {
    if (!target_.set) return nullptr;
    return Engine::get().scene.resolve({target_.index, target_.generation});
}

void Input::process() {
    auto events = std::move(events_);
    events_.clear();
    for (auto& e : events) {
        if (e.phase != Phase::Tap) position_ = e.pos;
        switch (e.phase) {
            case Phase::Down:
                down(e.pos);
                break;
            case Phase::Move:
                move(e.pos);
                break;
            case Phase::Up:
                up(e.pos);
                break;
            case Phase::Tap:
                tap(e.pos);
                break;
        }
    }
}

// Runs a handler as one event. Taken by value: a handler may replace itself while it runs.
static void fire(std::function<void()> handler) {
    if (handler) Engine::get().dispatch(handler);
}

void Input::down(Vec2 p) {
    held_ = true;
    target_ = {};
    Node* hit = hitTest(p);
    if (!hit) return;
    if (hit->button) {
        if (!hit->button->interactable) return;
        hit->button->pressed = true;
    }
    target_ = {hit->handle().index, hit->handle().generation, true};
    target_inside_ = true;
    if (hit->pointer) fire(hit->pointer->on_down);
}

void Input::move(Vec2 p) {
    Node* t = target();
    if (!t) return;
    bool inside = t->activeInTree() && rectContains(*t, screenToScene(p));
    if (t->button) t->button->pressed = inside;
    if (target_inside_ && !inside && t->pointer) fire(t->pointer->on_exit);
    target_inside_ = inside;
}

void Input::up(Vec2 p) {
    held_ = false;
    Node* t = target();
    target_ = {};
    if (!t) return;
    bool inside = t->activeInTree() && rectContains(*t, screenToScene(p));
    if (t->button) {
        t->button->pressed = false;
        if (inside && t->button->interactable) fire(t->button->on_click);
    }
    if (t->pointer) {
        if (target_inside_) fire(t->pointer->on_up);
        if (inside) fire(t->pointer->on_click);
    }
}

void Input::tap(Vec2 p) {
    Node* hit = hitTest(p);
    if (hit && hit->button && hit->button->interactable) fire(hit->button->on_click);
}

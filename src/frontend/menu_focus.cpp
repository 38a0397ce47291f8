#include "menu_focus.hpp"

#include <cmath>
#include <limits>

#include "engine/loop/engine.hpp"
#include "flight_controls.hpp"

std::vector<Node*> pressableButtons(Engine& eng) {
    std::vector<Node*> out;
    std::vector<Node*> stack{&eng.scene.root()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->alive() || !n->shown()) continue;
        if (eng.input.tapPoint(n)) out.push_back(n);
        for (auto& child : n->children()) stack.push_back(child.get());
    }
    return out;
}

Node* MenuFocus::focused(Engine& eng) const {
    Node* n = set_ ? focus_.get() : nullptr;
    return n && eng.input.tapPoint(n) ? n : nullptr;
}

bool MenuFocus::focusMain(Engine& eng) {
    Node* best = nullptr;
    float best_area = -1;
    for (Node* b : pressableButtons(eng)) {
        Vec2 s = b->worldScale();
        float area = std::fabs(b->size.x * s.x * b->size.y * s.y);
        if (area > best_area) {
            best = b;
            best_area = area;
        }
    }
    if (!best) return false;
    focus_ = best->handle();
    set_ = true;
    return true;
}

bool MenuFocus::move(Engine& eng, Vec2 dir) {
    Node* from = focused(eng);
    if (!from) return focusMain(eng);
    Vec2 at = from->worldPos();
    Node* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (Node* b : pressableButtons(eng)) {
        if (b == from) continue;
        Vec2 d = b->worldPos() - at;
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 0) continue;
        // A button straight ahead wins over a nearer one far to the side.
        float aside = std::fabs(d.x * dir.y - d.y * dir.x);
        float score = along + 2 * aside;
        if (score < best_score) {
            best = b;
            best_score = score;
        }
    }
    if (!best) return false;
    focus_ = best->handle();
    return true;
}

bool MenuFocus::press(Engine& eng) {
    Node* b = focused(eng);
    if (b) return pressButton(eng, b);
    // A press the player cannot see coming would be a surprise: the first one shows the ring.
    focusMain(eng);
    return false;
}

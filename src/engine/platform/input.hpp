#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

class Node;

// Pointer events in design pixels, origin at the bottom left of the 640 x 1136 screen, y up.
// Backends convert window or touch coordinates before queueing. Events are routed at the start
// of the next frame to the topmost shown, interactable UI area under the pointer.
class Input {
  public:
    // Tap: a second finger's press and release while the first holds the pointer; it clicks
    // the button under it and leaves the pointer, its position and its target alone.
    enum class Phase { Down, Move, Up, Tap };

    void queue(Phase phase, Vec2 screen);
    void process();
    // Sees every event as it is queued (a flight's recording); none by default.
    void setObserver(std::function<void(Phase, Vec2)> observer) { observer_ = std::move(observer); }
    // Where the pointer is now (the last routed event).
    Vec2 position() const { return position_; }
    bool held() const { return held_; }
    // The node a press went to, if it still holds it (for drawing pressed buttons).
    const Node* pressedNode() const { return target(); }
    // Topmost node under a screen point that takes pointer events (or swallows them).
    Node* hitTest(Vec2 screen) const;
    // Where a finger would tap `button` to press it: its centre on screen, when it has a button
    // that is interactable, it is shown with every ancestor and nothing covers that point. None
    // otherwise, and for no node.
    std::optional<Vec2> tapPoint(const Node* button) const;

    static Vec2 screenToScene(Vec2 screen) {
        return {screen.x - DESIGN_W / 2, screen.y - DESIGN_H / 2};
    }
    static Vec2 sceneToScreen(Vec2 scene) {
        return {scene.x + DESIGN_W / 2, scene.y + DESIGN_H / 2};
    }

  private:
    struct Event {
        Phase phase;
        Vec2 pos;
    };
    Node* target() const;
    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p);
    void tap(Vec2 p);

    std::vector<Event> events_;
    std::function<void(Phase, Vec2)> observer_;
    Vec2 position_{DESIGN_W / 2, DESIGN_H / 2};
    bool held_ = false;
    struct Target {
        uint32_t index = 0, generation = 0;
        bool set = false;
    } target_;
    bool target_inside_ = false;
};

// The area of a node that takes touches: its rect, grown to a button's touch area.
Vec2 touchSize(const Node& n);
// Whether a scene point lies in a node's touch area (scaled, centred on it).
bool rectContains(const Node& n, Vec2 scene_point);

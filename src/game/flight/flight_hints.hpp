#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class Node;

// The first flight's hints: how to steer, until the player first drags, and where the item
// buttons are, the first time one can be used. Each is shown once per store (hint_steer,
// hint_items). They draw over the field and never take a touch.
class FlightHints : public Component {
  public:
    Node* hint_steer = nullptr;
    Node* hint_items = nullptr;  // its arrow is laid over the button it points at
    Node* btn_item0 = nullptr;
    Node* btn_item1 = nullptr;

    // A new flight: the steering hint when it has never been shown.
    void begin();
    void fixedTick() override;

  private:
    void pointAt(const Node& button);

    Vec2 press_from_;
    bool steer_seen_ = false;
    float items_left_ = 0;  // seconds the item hint stays up
};

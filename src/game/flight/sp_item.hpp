#pragma once

#include "engine/scene/component.hpp"

// A pickup scattered by an explosion: it falls under gravity, homes in on the plane once it is
// inside the plane's magnet area, and is eaten when it touches the plane.
class SpItem : public Component {
  public:
    int item_index = 0;  // the pickup kind, fixed by each template
    int in_xxx = 0;      // 1 once inside the magnet area

    void init();
    void fixedTick() override;
    void onTrigger(Node& other) override;
};

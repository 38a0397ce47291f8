#pragma once

#include "engine/scene/component.hpp"

// A meteor falling down its column. The first meteor of a strike to finish its fall lets the
// meteor schedules run again.
class SpYS : public Component {
  public:
    static constexpr float FALL_END = -900.f;

    void init();
    void moveOver();
};

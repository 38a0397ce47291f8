#pragma once

#include "engine/scene/component.hpp"

// The steering pad: records whether the player holds the field and where the hold started.
// The run controller's fixed tick does the dragging.
class Press : public Component {
  public:
    void onEnable() override;
    void pointerDown();
    void pointerUp();
};

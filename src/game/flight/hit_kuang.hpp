#pragma once

#include "engine/scene/component.hpp"

// The red frame shown when the plane is hit. It counts real time, because the death that often
// follows a hit freezes the game.
class HitKuang : public Component {
  public:
    static constexpr float SHOW_SECONDS = 0.3f;

    float show_time = 0;  // seconds left on screen
    double lastTime = 0;  // real seconds at the previous count

    void show();
    void onEnable() override;
    void frameTick() override;
};

#pragma once

#include <array>

#include "engine/scene/component.hpp"

// The map's layer: shakes sideways while the death countdown holds the game frozen, and stands
// still otherwise.
class MapLayer : public Component {
  public:
    int map_move_index = 0;                // shake step counter
    std::array<float, 2> offx{-3.f, 3.f};  // the two shake offsets
    double lastTime = 0;                   // real seconds at the last frame tick

    MapLayer();
    void frameTick() override;
    void fixedTick() override;

  private:
    void holdStill();
};

#pragma once

#include <array>

#include "engine/scene/component.hpp"

// The background strip: sinks by the map speed every fixed step, under every screen.
class MapBg : public Component {
  public:
    static constexpr int TILE_NUM = 4;
    static constexpr float TILE_HEIGHT = 1134.f;

    std::array<Node*, TILE_NUM> map_bg{};  // stacked bottom to top in index order
    float map_offy = 0;                    // the strip's start height

    void init();
    void fixedTick() override;
};

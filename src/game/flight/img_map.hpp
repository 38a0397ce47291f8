#pragma once

#include "engine/scene/component.hpp"

// One background tile: once it has scrolled below the screen it goes back on top of the strip.
class ImgMap : public Component {
  public:
    Node* father_obj = nullptr;  // the strip node carrying MapBg
    int map_index = 0;           // this tile's index in MapBg::map_bg

    void onTrigger(Node& other) override;
};

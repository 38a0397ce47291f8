#pragma once

#include <string>

#include "engine/scene/component.hpp"

// The full-screen bomb overlay: plays its animation once, then hides itself.
class BombLayer : public Component {
  public:
    Node* efx_skill = nullptr;  // the node whose animator plays "Animation1_B"

    void init();
    void EventHandler(const std::string& clip);
};

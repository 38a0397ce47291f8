#pragma once

#include <string>

#include "engine/scene/component.hpp"

// The extra life's relive animation: when it completes the plane flies again.
class EfxRelive : public Component {
  public:
    Node* sp_efx = nullptr;  // the node whose animator plays "relive"

    void init();
    void EventHandler(const std::string& clip);
};

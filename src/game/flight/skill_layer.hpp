#pragma once

#include <string>

#include "engine/scene/component.hpp"

// The full-screen skill overlay of plane 4: plays the skill animation, and when it ends the
// plane's rampage starts.
class SkillLayer : public Component {
  public:
    Node* efx_skill = nullptr;  // the node whose animator plays "role_9"

    void init(int t_index);
    void EventHandler(const std::string& clip);
};

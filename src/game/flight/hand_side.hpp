#pragma once

#include <array>

#include "engine/scene/component.hpp"

class Node;

// The flight's sprint-item, bomb, start-sprint and skill buttons on the side of the player's
// thumb: for a left-handed player each is mirrored left to right with everything on it (its
// count, its ring). The relay buttons stay where they are.
class HandSide : public Component {
  public:
    explicit HandSide(std::array<Node*, 4> buttons) : buttons_(buttons) {}
    // Puts the buttons on the side the options ask for; called as each flight starts.
    void place();

  private:
    std::array<Node*, 4> buttons_;
    bool mirrored_ = false;
};

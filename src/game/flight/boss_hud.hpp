#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

// What tells the player the boss is on the field: a warning banner as it arrives and its
// health bar under the counters for as long as it flies. It only reads the field, so the
// flight plays the same with it or without it.
class BossHud : public Component {
  public:
    Node* gauge = nullptr;  // the health bar, shown while a boss is on the field
    Node* fill = nullptr;   // its horizontal fill: the boss's hit points left
    Node* banner = nullptr;

    void frameTick() override;

  private:
    void playBanner(float dt);

    NodeHandle boss_;
    float banner_time_ = -1;  // seconds since the banner came up, -1 when it is down
};

// The banner and the health bar on the flight screen, over the field and under its buttons.
Node& buildBossHud(Node& screen);

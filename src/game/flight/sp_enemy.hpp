#pragma once

#include <array>

#include "engine/scene/component.hpp"

class Node;

// The kind of the boss among the enemies.
inline constexpr int BOSS_KIND = 23;

// One enemy of the flight: kind, hit points, its fall, the pause of kind 22 and the boss's fire
// rhythm, its death by kind and the damage player bullets deal to it.
class SpEnemy : public Component {
  public:
    // Hit points of kinds 20 and up, by kind - 20 (the boss computes its own).
    std::array<int, 11> ENEMY_HP_EX{45, 20, 400, 1000, 600, 450, 300, 500, 0, 0, 0};
    Node* img_hp = nullptr;
    Node* hp_lan = nullptr;
    Node* img_enemy = nullptr;
    Node* img_shadow = nullptr;
    int enemy_index = 0;
    int enemy_bo_index = 0;  // the wave it came with, 0 for lone specials
    float born_y = 0;
    float move_time = 0;  // seconds of the current fall
    int enemy_max_hp = 0;
    int enemy_hp = 0;
    int enemy_state = 0;
    float counter_enemy = 0;  // seconds in the current state

    void init(int index);
    void enemyActOver();
    void moveSuper(float t_offy);
    void moveOver();
    void fixedTick() override;
    void onTrigger(Node& other) override;

  private:
    void die();
    void remove();
};

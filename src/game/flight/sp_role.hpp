#pragma once

#include <string>

#include "engine/scene/component.hpp"

class Node;
struct Collider;

// The player's plane: its looks (body, sprint effect, shield, wreck), the blink after ramming
// an enemy, and the contacts that cost hit points.
class SpRole : public Component {
  public:
    Node* sp_group = nullptr;  // carries the group alpha of every visual of the plane
    int sp_type = 0;
    Node* efx_fire = nullptr;
    Node* efx_plane4 = nullptr;
    Node* img_plane = nullptr;
    Node* efx_cc = nullptr;
    Node* efx_shield = nullptr;
    Node* img_dead = nullptr;
    Collider* sp_box_coll = nullptr;
    bool in_hit_ing = false;
    float in_hit_time = 0;  // seconds

    void init(int type);
    void makePlaneSkill(int index);
    void makeCC(int index);
    void EventHandler(const std::string& type);
    void roleBeHit();
    void roleDead();
    void roleRelive();
    void fixedTick() override;
    void onTrigger(Node& other) override;

  private:
    void showWreck(bool wrecked);
    void stopBlinkLook();
};

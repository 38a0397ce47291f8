#pragma once

#include "engine/scene/component.hpp"

// A boss bullet; the plane decides what it does on contact.
class BulletEnemy : public Component {
  public:
    int del_role_hp = 0;
    int type_index = 0;
    float born_y = 0;

    void init();
    void moveOver();
};

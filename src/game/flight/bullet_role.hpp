#pragma once

#include "engine/scene/component.hpp"

// A player bullet: the damage it carries is fixed when it is fired.
class BulletRole : public Component {
  public:
    int lv_index = 0;
    int del_hp = 0;
    int type_index = 0;
    float born_y = 0;

    void init(int type, int level);
    void moveOver();
};

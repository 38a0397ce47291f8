#pragma once

#include "engine/scene/component.hpp"

class Node;

// One of the hangar's five plane buttons: its icon, lock, selection frame and fighting mark.
class BtnPlane : public Component {
  public:
    Node* img_select = nullptr;
    Node* img_fight = nullptr;
    Node* img_lock = nullptr;
    Node* img_plane = nullptr;
    Node* img_ts = nullptr;
    int btn_index = 0;

    void init();
};

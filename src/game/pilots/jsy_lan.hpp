#pragma once

#include "engine/scene/component.hpp"

class Node;

// One row of the pilot list: the pilot's head, name, stars and skills, and the one button that
// fits its state (unlock, send to fight, call back).
class JsyLan : public Component {
  public:
    Node* img_head = nullptr;
    Node* txt_name = nullptr;
    Node* txt_star = nullptr;
    Node* txt_skill = nullptr;
    Node* btn_go = nullptr;
    Node* btn_down = nullptr;
    Node* btn_open = nullptr;
    Node* txt_go = nullptr;
    int jsy_index = 0;

    void init() { dealUI(); }
    void dealUI();
    // 0 send to fight, 1 call back, 2 unlock.
    void btnPress(int index);
};

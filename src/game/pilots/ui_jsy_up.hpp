#pragma once

#include <array>
#include <string>

#include "engine/scene/component.hpp"

class Node;

// The star-up panel over the pilot screen: the pilot's skills now and after the next star, the
// souls that star costs, and the button that spends them.
class UI_JsyUp : public Component {
  public:
    int up_select_index = 0;
    Node* img_jsy = nullptr;
    Node* img_name = nullptr;
    Node* btn_up = nullptr;
    Node* img_max = nullptr;
    Node* img_jt = nullptr;
    // [0] skills at the current star, [1] at the next; children "txt_skill0", "txt_skill1".
    std::array<Node*, 2> jsy_skill{};
    std::array<Node*, 2> jsy_skill_star{};
    Node* txt_need = nullptr;
    Node* txt_need_num = nullptr;
    Node* efx_up = nullptr;

    void init(int index);
    void dealUI();
    void btnUp();
    // The star-up animation's "complete" event.
    void EventHandler(const std::string& clip);
    void btnClose();
};

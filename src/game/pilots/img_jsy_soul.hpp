#pragma once

#include <array>

#include "engine/scene/component.hpp"

class Node;

// One soul reward icon: crediting the soul happens when the icon is set up.
class ImgJsySoul : public Component {
  public:
    std::array<int, 5> temp_index{0, 1, 2, 4, 5};  // the pilots that can receive souls
    int soul_index = 0;
    int soul_num = 0;
    Node* img_head = nullptr;
    Node* txt_name = nullptr;

    void init();
    // The label: the pilot's souls and how many this card holds.
    void showCount();
};

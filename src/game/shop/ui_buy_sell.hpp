#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"

class Node;

// The ready screen's buy/sell dialog: choose a quantity of one item in steps, then confirm.
class UI_BuySell : public Component {
  public:
    int type_state = 0;
    int good_index = 1;
    int get_good_num = 0;
    int get_price = 0;
    Node* txt_title = nullptr;
    Node* txt_info = nullptr;
    Node* txt_name = nullptr;
    Node* txt_num = nullptr;
    Node* txt_price = nullptr;
    Node* txt_get_num = nullptr;
    Node* txt_add0 = nullptr;
    Node* txt_add1 = nullptr;
    Node* txt_sub0 = nullptr;
    Node* txt_sub1 = nullptr;
    Node* img_icon = nullptr;

    void init(int type, int index);
    void dealUI();
    void btnAdd(int index);
    void btnSub(int index);
    void btnOK();
    void btnClose();

  private:
    // The chosen quantity times the unit price, without the wrap of a 32-bit product.
    int64_t total() const;
    // The quantity one press of step button `index` (0 small, 1 large) moves; 0 for no button.
    int step(int index) const;
    int stock() const;
};

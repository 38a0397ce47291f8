#pragma once

#include "engine/scene/component.hpp"

class Node;

// One shop card of the ready screen: card 0 powers up the fighting plane for gold, card k >= 1
// buys or sells item kind k - 1.
class ImgShop : public Component {
  public:
    int shop_index = 0;
    Node* txt_name = nullptr;
    Node* txt_info = nullptr;
    Node* img_icon = nullptr;
    Node* txt_num = nullptr;
    Node* txt_level = nullptr;
    Node* img_max = nullptr;
    Node* img_money = nullptr;
    Node* txt_money = nullptr;
    Node* btn_press = nullptr;

    void init(int t_state);
    void btnPress();

  private:
    void drawItem(int t_state);
    void drawPowerUp();
};

#pragma once

#include "platform/component.hpp"

class Node;

class UI_Plane : public Component {
  public:
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;

    void init();
    void dealMoney();
};

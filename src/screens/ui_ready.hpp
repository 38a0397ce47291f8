#pragma once

#include "platform/component.hpp"

class Node;

class UI_Ready : public Component {
  public:
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;

    void init();
    void dealMoney();
};

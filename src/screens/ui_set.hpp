#pragma once

#include "platform/component.hpp"

class Node;

// The settings overlay: sound on or off.
class UI_Set : public Component {
  public:
    Node* btn_on = nullptr;
    Node* btn_off = nullptr;

    void init() { dealSound(); }
    void dealSound();
    void btnSet(int index);
};

#pragma once

#include "game/core/screen.hpp"

class Node;

// The settings overlay: sound on or off, and the way to the records.
class UI_Set : public ScreenController {
  public:
    Node* btn_on = nullptr;
    Node* btn_off = nullptr;

    void init() override { dealSound(); }
    void dealSound();
    void btnSet(int index);
    void btnRecords();
};

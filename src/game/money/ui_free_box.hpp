#pragma once

#include "game/core/screen.hpp"

class Node;

// The free box of the menu's free gold: a random prize, or the day's fixed prize on one draw.
class UI_FreeBox : public ScreenController {
  public:
    Node* txt_gold = nullptr;
    Node* txt_today = nullptr;
    Node* txt_bihzong = nullptr;
    Node* txt_count = nullptr;

    void init() override;
    void btnGet();
};

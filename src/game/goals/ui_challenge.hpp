#pragma once

#include <array>

#include "game/core/screen.hpp"

// The "today's challenge" card: the day's loadout, the day's best and reward, and the way in.
class UI_Challenge : public ScreenController {
  public:
    Node* txt_date = nullptr;
    Node* img_plane = nullptr;
    Node* txt_plane = nullptr;
    Node* txt_pilots = nullptr;
    Node* txt_items = nullptr;
    Node* txt_best = nullptr;
    Node* txt_reward = nullptr;

    void init() override;
    // Flies today's challenge.
    void btnFly();
    void btnClose();
};

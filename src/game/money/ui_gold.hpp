#pragma once

#include <array>

#include "game/core/screen.hpp"

class Node;

// The gold shop: three fixed offers that turn diamonds into gold.
class UI_Gold : public ScreenController {
  public:
    const std::array<int, 3> t_need_dia{50, 100, 500};
    const std::array<int, 3> t_get_gold{7500, 20000, 150000};
    std::array<Node*, 3> txt_good{};
    std::array<Node*, 3> txt_diamond{};

    void init() override { dealUI(); }
    void dealUI();
    void btnPress(int index);
    void btnClose();
};

// After a balance changes here, the hangar's and the ready screen's balances are redrawn.
void refreshScreenBalances();

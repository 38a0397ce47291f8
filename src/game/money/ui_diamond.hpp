#pragma once

#include <array>

#include "game/core/screen.hpp"

class Node;

// The free-diamond screen: ten rewarded videos a day, each paying a weighted random tier.
class UI_Diamond : public ScreenController {
  public:
    static constexpr int VIDEOS_PER_DAY = 10;
    std::array<Node*, 4> img_diamond{};
    Node* btn_free = nullptr;
    Node* txt_count = nullptr;

    void init() override { dealUI(); }
    void dealUI();
    void btnFree();
    void getFreeDiamond();
    void videoReward() override { getFreeDiamond(); }
    void btnClose();
};

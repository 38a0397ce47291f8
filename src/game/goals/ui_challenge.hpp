#pragma once

#include <array>
#include <functional>

#include "game/core/screen.hpp"

// The "today's challenge" card: the day's loadout, the day's best and reward, and the way in.
class UI_Challenge : public ScreenController {
  public:
    Node* txt_date = nullptr;
    Node* img_plane = nullptr;
    Node* txt_plane = nullptr;
    Node* txt_pilots = nullptr;
    // The day's items: an icon each with its count, hidden for an item the day has none of.
    std::array<Node*, 6> img_items{};
    std::array<Node*, 6> txt_items{};
    static constexpr float ITEM_STEP = 80;
    Node* txt_best = nullptr;
    Node* txt_reward = nullptr;
    Node* btn_watch = nullptr;
    // Set by the player's game, which keeps the last challenge flown: whether there is one to
    // watch, and watching it (back on this card after).
    static inline std::function<bool()> has_replay;
    static inline std::function<void()> watch_replay;

    void init() override;
    // Flies today's challenge.
    void btnFly();
    // Watches the last challenge flown.
    void btnWatch();
    void btnClose();
};

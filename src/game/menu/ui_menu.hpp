#pragma once

#include "game/core/free_gold_offer.hpp"
#include "game/core/screen.hpp"

class Node;

// The main menu: the hub between flights, with the menu's timed free gold (30 a day, 60 s apart).
class UI_Menu : public ScreenController {
  public:
    static constexpr int FREE_GOLD_PER_DAY = 30;
    static constexpr int FREE_GOLD_COOLDOWN = 60;

    Node* img_plane = nullptr;
    double lastTime = 0;
    Node* btn_video_box = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;

    void init() override;
    void frameTick() override;
    void btnPress(int index);
    void btnVideo();
    void btnLanguage();
    void makeFreeGold();
    void videoReward() override { makeFreeGold(); }
    void refrushFreeGold();

  private:
    void showBalances();
    FreeGoldOffer offer_{1, FREE_GOLD_PER_DAY, FREE_GOLD_COOLDOWN};
};

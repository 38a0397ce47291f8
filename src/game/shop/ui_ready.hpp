#pragma once

#include <vector>

#include "game/core/art_wait.hpp"
#include "game/core/screen.hpp"

class Node;

// The last stop before a flight: balances, the shop cards (one power-up card, then the items)
// with a buy/sell toggle, and the ways into the flight, the hangar and back to the menu.
class UI_Ready : public ScreenController {
  public:
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;
    std::vector<Node*> img_shop;
    Node* shop_content = nullptr;
    Node* btn_buy = nullptr;
    int shop_state = 0;
    Node* txt_arriving = nullptr;

    void init() override;
    void dealUI();
    void dealMoney() override;
    void btnBuySell();
    void btnGood(int index);
    void btnFight();
    void btnPlane();
    void btnBack();
    void btnMoney(int kind);
    // A flight (or the hangar) asked for while its art arrives opens the frame it is in.
    void frameTick() override;

  private:
    void drawCards();
    ArtWait wait_;
};

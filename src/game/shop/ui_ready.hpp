#pragma once

#include <functional>
#include <optional>
#include <vector>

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

    // Where the flights' art is still on its way (the browser loads it behind the menu): the
    // share of it in so far, 0 to 100; none once it is all in. Unset, as everywhere else, a
    // flight never waits.
    static std::function<std::optional<int>()> art_arriving;
    // The share of that art in so far; none once it is all in (or where nothing arrives late).
    static std::optional<int> artShare();
    // Shows on `line`, under the text `key`, how far the art has come while it arrives, and hides
    // it once it is in; true then.
    static bool artIn(Node& line, const char* key);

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
    void openWhenArtIn(ScreenId screen);
    void stopWaiting();
    std::optional<ScreenId> waiting_;
};

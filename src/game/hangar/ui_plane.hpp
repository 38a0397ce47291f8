#pragma once

#include <array>

#include "game/core/app.hpp"
#include "game/core/free_gold_offer.hpp"
#include "game/core/screen.hpp"

class Node;

// The hangar: browse the five planes, buy one, raise its level one step or ten in a row, pick the
// plane that flies next, read its skills, and take the hangar's timed free gold (10 a day).
class UI_Plane : public ScreenController {
  public:
    static constexpr int FREE_GOLD_PER_DAY = 10;
    static constexpr int FREE_GOLD_COOLDOWN = 120;
    static constexpr int BATCH_ATTEMPTS = 10;
    static constexpr float BATCH_STEP_SECONDS = 0.01f;

    Node* img_plane = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;
    std::array<Node*, 4> txt_value{};
    Node* btn_video_free = nullptr;
    Node* btn_left = nullptr;
    Node* btn_right = nullptr;
    Node* btn_fight = nullptr;
    std::array<Node*, App::PLANE_NUM> btn_plane{};
    Node* btn_buy = nullptr;
    Node* btn_up = nullptr;
    Node* btn_up10 = nullptr;
    Node* img_max = nullptr;
    Node* img_lv_max = nullptr;
    std::array<Node*, 5> img_hp{};
    Node* img_atk0 = nullptr;
    Node* img_atk1 = nullptr;
    Node* txt_atk = nullptr;
    Node* img_money = nullptr;
    Node* img_name = nullptr;
    Node* img_bullet = nullptr;
    Node* uping = nullptr;
    Node* info_layer = nullptr;
    int up_state = 0;
    int up_auto_count = 0;
    float counter_up = 0;
    double lastTime = 0;

    void init() override;
    void dealPlane();
    void dealInfo();
    void dealMoney() override;
    void btnPlane(int index);
    void btnLR(int index);
    void btnBuy();
    void btnUp(int index);
    void makePlaneUP();
    void btnFight();
    void btnInfo();
    void btnInfo_close();
    void btnMoney(int index);
    void btnVideo();
    void makeFreeGold();
    void videoReward() override { makeFreeGold(); }
    void refrushFreeGold();
    void btnPet() {}
    void btnBack();

    void fixedTick() override;
    void frameTick() override;

  private:
    // Row `row` of the plane table for the plane on display.
    static int shownRow(CellRow row);
    void stopBatch();
    void showCost(int currency, int amount);
    void dealOwned(int attack);
    void dealLocked();

    FreeGoldOffer offer_{0, FREE_GOLD_PER_DAY, FREE_GOLD_COOLDOWN};
};

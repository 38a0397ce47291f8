#pragma once

#include <array>
#include <string>

#include "game/core/app.hpp"
#include "game/core/screen.hpp"

class Node;

// The pilot screen: browse pilots 0, 1, 2, 4 and 5, unlock one with souls or for its price, see
// the fighting pilots in their seats, buy the fourth to sixth seat, and open the star-up panel
// and the pilot list.
class UI_Jsy : public ScreenController {
  public:
    // Souls that a soul unlock costs, whatever the pilot.
    static constexpr int OPEN_SOULS = 20;

    const int JSY_T_NUM = App::JSY_NUM - 1;
    // Browse position -> pilot; pilot 3 is never browsed here.
    const std::array<int, App::JSY_NUM - 1> temp_index{0, 1, 2, 4, 5};
    // Money price of each pilot, in the currency of jsy::priceKind.
    const std::array<int, App::JSY_NUM> jsy_price{20000, 200, 300, 100000, 800, 450};

    int jsy_select_index = 0;
    int jsy_open_index = 0;

    Node* img_jsy = nullptr;
    Node* img_head_jsy = nullptr;
    Node* img_name_jsy = nullptr;
    Node* txt_name = nullptr;
    Node* txt_info = nullptr;
    Node* txt_star = nullptr;
    std::array<Node*, 2> txt_skill{};
    Node* txt_need_soul = nullptr;
    Node* img_need_lan = nullptr;
    Node* btn_left = nullptr;
    Node* btn_right = nullptr;
    std::array<Node*, App::JSY_NUM> btn_place{};
    Node* btn_open = nullptr;
    Node* btn_up = nullptr;
    Node* img_max = nullptr;
    Node* ui_open = nullptr;
    Node* ui_ts_open = nullptr;
    Node* ui_ts_jsy = nullptr;
    Node* ui_jsy_up = nullptr;
    Node* ui_jsy_list = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;

    void init() override;
    void dealUI();
    void dealPlace();
    void dealMoney() override;
    // Its balances stay current while hidden, for the panels that open over it.
    void balanceChanged() override { dealMoney(); }
    void btnLR(int index);
    void btnPlace(int index);
    void makePlace();
    void btnTS(int index);
    void bnOpen();
    void dealOpen();
    void btnOpen(int index);
    void btnOpen_money();
    void makeTS_jsy();
    void btnTS_jsy(int index);
    void btnUp();
    void btnMoney(int index);
    void btnBack();

  private:
    // The pilot on display, i = temp_index[jsy_select_index].
    int shownPilot();
    // Steps shared by both ways of unlocking: the pilot opens at one star and the card and the
    // tip tell the player.
    void finishOpen(int pilot);
    // An unlock only applies to a locked pilot 0-5, so a repeated request cannot add stars.
    static bool canOpen(int pilot);
};

// Pilot texts, pictures and saved fields shared by the pilot screen, its star-up panel and the
// rows of its pilot list.
namespace jsy {

bool validPilot(int pilot);
// "jsy/" + kind + the pilot counted from 1, e.g. sprite("icon_jsy", 0) is "jsy/icon_jsy1".
std::string sprite(const std::string& kind, int pilot);
std::string name(int pilot);
// A pilot's name plate: its swoosh and, in the game's face, the name over it (the plate's
// sibling "<plate>_txt").
void showNamePlate(Node& plate, int pilot);
int skillCount(int pilot);
std::string skillName(int pilot, int line);
// "7 / 15".
std::string starText(int star);
// Money kind of a pilot's price: gold for pilots 0 and 3, diamonds for the others.
int priceKind(int pilot);
int balance(int kind);
// Hides both skill lines, then shows one per skill line of the pilot: its name and ":", with its
// child "txt_info" holding the skill's text at `star` (App::getJsySkInfo).
void drawSkills(const std::array<Node*, 2>& lines, int pilot, int star);
// Saves element `index` of a pilot array under its key, e.g. "jsy_soul" + 2.
void save(const std::string& key, int index, int value);
int openSeats();
int fightingPilots();
// The pilot screen's controller, which the panels report back to.
UI_Jsy& screen();

}  // namespace jsy

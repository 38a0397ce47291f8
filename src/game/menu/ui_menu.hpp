#pragma once

#include "game/core/art_wait.hpp"
#include "game/core/free_gold_offer.hpp"
#include "game/core/screen.hpp"

class Node;

// The main menu: the hub between flights, with the menu's timed free gold (30 a day, 60 s apart)
// and the way to the goals (achievements, inbox, daily missions).
class UI_Menu : public ScreenController {
  public:
    static constexpr int FREE_GOLD_PER_DAY = 30;
    static constexpr int FREE_GOLD_COOLDOWN = 60;

    Node* img_plane = nullptr;
    double lastTime = 0;
    Node* btn_video_box = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_diamond = nullptr;
    // The red dots of the trophy, mail and task buttons.
    Node* dot_rank = nullptr;
    Node* dot_mail = nullptr;
    Node* dot_task = nullptr;
    // After the first flight, the first time something waits there: an arrow at the goal
    // button with the dot and a tip, shown once per store (hint_goals), for a few seconds.
    Node* hint_goals = nullptr;
    static constexpr float HINT_SECONDS = 6;
    // The hangar, the pilots' screen or the challenge card asked for while its art arrives (the
    // browser loads the pilots' portraits and the other planes' pictures with the flights' art,
    // behind the menu): how far it has come, until the screen opens by itself.
    Node* txt_arriving = nullptr;

    void init() override;
    void frameTick() override;
    void btnPress(int index);
    void btnVideo();
    // Opens today's challenge card.
    void btnChallenge();
    void btnLanguage();
    void makeFreeGold();
    void videoReward() override { makeFreeGold(); }
    void refrushFreeGold();

  private:
    ArtWait wait_;
    void showBalances();
    void showDots();
    void pointAtGoals();
    float hint_left_ = 0;
    FreeGoldOffer offer_{1, FREE_GOLD_PER_DAY, FREE_GOLD_COOLDOWN};
};

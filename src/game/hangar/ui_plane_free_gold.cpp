#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/countdown_text.hpp"
#include "game/core/strings.hpp"
#include "game/hangar/ui_plane.hpp"

// The hangar's timed free gold: a rewarded video pays gold by the best plane's level, then the
// offer cools down for two minutes, ten times a day.

void UI_Plane::refrushFreeGold() {
    btn_video_free->setShown(false);
    if (offer_.usedUp()) return;
    btn_video_free->setShown(true);
    btn_video_free->child("txt_num").text->str = std::to_string(offer_.leftToday());
    Node* time = btn_video_free->find("txt_time");
    int left = offer_.coolingDown() ? offer_.recompute() : 0;
    time->setShown(left > 0);
    if (left > 0) time->text->str = countdownText(left);
}

// Redraws once a second, at each step of the countdown.
void UI_Plane::frameTick() {
    double now = Engine::get().time.real_time;
    if (offer_.tick(now - lastTime)) {
        refrushFreeGold();
        if (offer_.secondsLeft() == 0) {
            offer_.end();
            refrushFreeGold();
        }
    }
    lastTime = now;
}

void UI_Plane::btnVideo() {
    if (App::free_gold_state0 != 0) {
        App::makeTS(strings::text("hangar.cooling"));
        return;
    }
    App::ShowRewardVideo(1);
}

void UI_Plane::makeFreeGold() {
    offer_.take();
    int best = *std::max_element(App::plane_level.begin(), App::plane_level.end());
    constexpr int BASE = 1000, PER_TEN_LEVELS = 500, MOST = 20000;
    int gold = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(best + 1) / 10 * PER_TEN_LEVELS + BASE, MOST));
    App::addMoney(0, gold);
    App::makeTS(strings::text("common.got_gold", {std::to_string(gold)}));
    dealPlane();
}

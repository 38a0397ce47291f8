#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/countdown_text.hpp"
#include "game/hangar/ui_plane.hpp"

// The hangar's timed free gold: a rewarded video pays gold by the best plane's level, then the
// offer cools down for two minutes, ten times a day.

static void saveState(int state) {
    App::free_gold_state0 = state;
    Engine::get().prefs.setInt("free_gold_state0", state);
}

static void startCooldown() {
    App::free_gold_sys_time0 = App::getSysTime();
    Engine::get().prefs.setString("free_gold_sys_time0", std::to_string(App::free_gold_sys_time0));
}

void UI_Plane::refrushFreeGold() {
    btn_video_free->setShown(false);
    if (App::free_gold_count0 >= FREE_GOLD_PER_DAY) return;
    btn_video_free->setShown(true);
    btn_video_free->find("txt_num")->text->str =
        std::to_string(FREE_GOLD_PER_DAY - App::free_gold_count0);
    Node* time = btn_video_free->find("txt_time");
    if (App::free_gold_state0 != 1) {
        time->setShown(false);
        return;
    }
    int64_t left = App::free_gold_sys_time0 + FREE_GOLD_COOLDOWN - App::getSysTime();
    // A clock set back would leave more than the whole cooldown: start it again from now.
    if (left > FREE_GOLD_COOLDOWN) {
        startCooldown();
        left = FREE_GOLD_COOLDOWN;
    }
    App::free_gold_has_time0 = static_cast<int>(left);
    if (left <= 0) {
        App::free_gold_has_time0 = 0;
        saveState(0);
        time->setShown(false);
        return;
    }
    time->setShown(true);
    time->text->str = countdownText(App::free_gold_has_time0);
}

void UI_Plane::frameTick() {
    double now = Engine::get().time.real_time;
    if (App::free_gold_state0 == 1) {
        App::counter_free_gold0 += static_cast<float>(now - lastTime);
        if (App::counter_free_gold0 >= 1.0f) {
            App::counter_free_gold0 = 0;
            App::free_gold_has_time0 -= 1;
            refrushFreeGold();
            if (App::free_gold_has_time0 == 0) {
                saveState(0);
                refrushFreeGold();
            }
        }
    }
    lastTime = now;
}

void UI_Plane::btnVideo() {
    if (App::free_gold_state0 != 0) {
        App::makeTS("冷却中，倒计时结束后可获得。");
        return;
    }
    App::ShowRewardVideo(1);
}

void UI_Plane::makeFreeGold() {
    saveState(1);
    startCooldown();
    App::free_gold_has_time0 =
        static_cast<int>(App::free_gold_sys_time0 + FREE_GOLD_COOLDOWN - App::getSysTime());
    App::free_gold_count0 += 1;
    Engine::get().prefs.setInt("free_gold_count0", App::free_gold_count0);
    int best = *std::max_element(App::plane_level.begin(), App::plane_level.end());
    constexpr int BASE = 1000, PER_TEN_LEVELS = 500, MOST = 20000;
    int gold = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(best + 1) / 10 * PER_TEN_LEVELS + BASE, MOST));
    App::addMoney(0, gold);
    App::makeTS("获得 " + std::to_string(gold) + "金币");
    dealPlane();
}

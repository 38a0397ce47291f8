#include "game/menu/ui_menu.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/countdown_text.hpp"

void UI_Menu::init() {
    lastTime = Engine::get().time.real_time;
    img_plane->image->sprite = "plane/role_big" + std::to_string(App::plane_index) + "_0";
    refrushFreeGold();
}

void UI_Menu::btnPress(int index) {
    switch (index) {
        case 0:
            node().setShown(false);
            App::open(ScreenId::ui_plane);
            break;
        case 5:
            App::open(ScreenId::ui_set);
            break;
        case 10:
            App::dealJsySkill();
            node().setShown(false);
            App::open(ScreenId::ui_ready);
            break;
        case 12:
            node().setShown(false);
            App::open(ScreenId::ui_jsy);
            break;
        default:
            App::makeTS("暂未开启，敬请期待！");
    }
}

void UI_Menu::btnVideo() {
    App::ShowRewardVideo(0);
}

void UI_Menu::refrushFreeGold() {
    Node* btn = btn_video_box;
    btn->image->sprite = "menu/free_get_gold1";
    btn->button->interactable = false;
    Node* txt0 = btn->find("txt0");
    Node* count = btn->find("txt_count");
    Node* time = btn->find("txt_time");
    if (App::free_gold_count1 >= FREE_GOLD_PER_DAY) {
        txt0->setShown(false);
        count->setShown(true);
        count->text->str = "今日次数已用完";
        time->setShown(false);
        return;
    }
    if (App::free_gold_state1 != 1) {
        btn->image->sprite = "menu/free_get_gold0";
        btn->button->interactable = true;
        txt0->setShown(true);
        time->setShown(false);
        count->setShown(true);
        count->text->str =
            "今日剩余: " + std::to_string(FREE_GOLD_PER_DAY - App::free_gold_count1) + "次";
        return;
    }
    Prefs& prefs = Engine::get().prefs;
    App::free_gold_has_time1 =
        static_cast<int>(App::free_gold_sys_time1 + FREE_GOLD_COOLDOWN - App::getSysTime());
    // A clock set back would leave more than the whole cooldown: start it again from now.
    if (App::free_gold_has_time1 > FREE_GOLD_COOLDOWN) {
        App::free_gold_sys_time1 = App::getSysTime();
        prefs.setString("free_gold_sys_time1", std::to_string(App::free_gold_sys_time1));
        App::free_gold_has_time1 = FREE_GOLD_COOLDOWN;
    }
    if (App::free_gold_has_time1 <= 0) {
        App::free_gold_has_time1 = 0;
        App::free_gold_state1 = 0;
        prefs.setInt("free_gold_state1", 0);
        btn->image->sprite = "menu/free_get_gold1";
        btn->button->interactable = false;
    }
    txt0->setShown(false);
    count->setShown(false);
    time->setShown(true);
    time->text->str = countdownText(App::free_gold_has_time1);
}

void UI_Menu::frameTick() {
    double now = Engine::get().time.real_time;
    if (App::free_gold_state1 == 1) {
        App::counter_free_gold1 += static_cast<float>(now - lastTime);
        if (App::counter_free_gold1 >= 1.0f) {
            App::counter_free_gold1 = 0;
            App::free_gold_has_time1 -= 1;
            if (App::free_gold_has_time1 == 0) {
                App::free_gold_state1 = 0;
                Engine::get().prefs.setInt("free_gold_state1", 0);
            }
        }
    }
    refrushFreeGold();
    lastTime = now;
}

void UI_Menu::makeFreeGold() {
    Prefs& prefs = Engine::get().prefs;
    App::free_gold_state1 = 1;
    prefs.setInt("free_gold_state1", 1);
    App::free_gold_sys_time1 = App::getSysTime();
    prefs.setString("free_gold_sys_time1", std::to_string(App::free_gold_sys_time1));
    App::free_gold_has_time1 =
        static_cast<int>(App::free_gold_sys_time1 + FREE_GOLD_COOLDOWN - App::getSysTime());
    App::free_gold_count1 += 1;
    prefs.setInt("free_gold_count1", App::free_gold_count1);
    App::open(ScreenId::ui_free_box);
}

#include "game/menu/ui_menu.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/countdown_text.hpp"
#include "game/core/options.hpp"
#include "game/core/strings.hpp"
#include "game/goals/achievements.hpp"
#include "game/goals/challenge.hpp"
#include "game/goals/goals.hpp"
#include "game/goals/inbox.hpp"
#include "game/goals/missions.hpp"

void UI_Menu::init() {
    lastTime = Engine::get().time.real_time;
    wait_.cancel(*txt_arriving);
    img_plane->image->sprite = "plane/role_big" + std::to_string(App::plane_index) + "_0";
    challenge::restoreLeftover();
    goals::refresh();
    refrushFreeGold();
    showBalances();
    showDots();
    pointAtGoals();
}

void UI_Menu::pointAtGoals() {
    Prefs& prefs = Engine::get().prefs;
    hint_goals->setShown(false);
    if (prefs.getInt("hint_goals", 0) == 1 || prefs.getInt("stat_flights", 0) == 0) return;
    for (Node* dot : {dot_rank, dot_mail, dot_task}) {
        if (!dot->shown()) continue;
        const Node& button = *dot->parent();
        hint_goals->pos = {button.pos.x + button.size.x / 2, button.pos.y, 0};
        hint_goals->setShown(true);
        hint_left_ = HINT_SECONDS;
        return;
    }
}

// Each goal button's dot shows while something there waits for the player.
void UI_Menu::showDots() {
    dot_rank->setShown(achievements::anyClaimable());
    dot_mail->setShown(inbox::waiting());
    dot_task->setShown(missions::anyClaimable());
}

// The balances change under the menu as the free box and the shops pay out.
void UI_Menu::showBalances() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

void UI_Menu::btnPress(int index) {
    hint_goals->setShown(false);
    wait_.cancel(*txt_arriving);
    switch (index) {
        case 0:
            wait_.open(node(), *txt_arriving, {ScreenId::ui_plane, "common.planes_arriving", true});
            break;
        case 1:
            App::open(ScreenId::ui_achieve);
            break;
        case 2:
            App::open(ScreenId::ui_mail);
            break;
        case 3:
            App::open(ScreenId::ui_task);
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
            wait_.open(node(), *txt_arriving, {ScreenId::ui_jsy, "menu.pilots_arriving", true});
            break;
        default:
            App::makeTS(strings::text("menu.coming_soon"));
    }
}

void UI_Menu::btnChallenge() {
    wait_.open(node(), *txt_arriving, {ScreenId::ui_challenge, "common.planes_arriving", false});
}

void UI_Menu::btnLanguage() {
    bool english = options::get().language == Language::En;
    options::setLanguage(english ? Language::Zh : Language::En);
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
    if (offer_.usedUp()) {
        txt0->setShown(false);
        count->setShown(true);
        strings::say(*count, {"common.used_up_today"});
        time->setShown(false);
        return;
    }
    if (!offer_.coolingDown()) {
        btn->image->sprite = "menu/free_get_gold0";
        btn->button->interactable = true;
        txt0->setShown(true);
        time->setShown(false);
        count->setShown(true);
        strings::say(*count, {"menu.videos_left", {std::to_string(offer_.leftToday())}});
        return;
    }
    // The frame it runs out still reads 00:00 on the dimmed button; the next redraw shows it ready.
    int left = offer_.recompute();
    txt0->setShown(false);
    count->setShown(false);
    time->setShown(true);
    time->text->str = countdownText(left);
}

// The menu redraws its offer every frame; the one-second step matters only to a cooldown that the
// used-up look no longer recomputes.
void UI_Menu::frameTick() {
    double now = Engine::get().time.real_time;
    // Counted as seen once it has stood its time: a menu the player never saw (the game booting
    // back to the results after a watched flight) leaves it for the next one.
    if (hint_goals->shown() && (hint_left_ -= static_cast<float>(now - lastTime)) <= 0) {
        hint_goals->setShown(false);
        Engine::get().prefs.setInt("hint_goals", 1);
    }
    if (offer_.tick(now - lastTime) && offer_.secondsLeft() == 0) offer_.end();
    refrushFreeGold();
    showBalances();
    showDots();
    lastTime = now;
    wait_.poll(node(), *txt_arriving);
}

void UI_Menu::makeFreeGold() {
    offer_.take();
    App::open(ScreenId::ui_free_box);
}

#include "game/goals/ui_challenge.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/goals/challenge.hpp"

// The seated pilots by name with their stars, or "none".
static std::string seated(const std::array<int, 6>& stars) {
    std::string out;
    for (int i = 0; i < 6; ++i) {
        if (stars[i] <= 0) continue;
        if (!out.empty()) out += "  ";
        out += strings::text("challenge.pilot_star",
                             {strings::cell(TableId::jsy_info_data, cells::pilot::name, i),
                              std::to_string(stars[i])});
    }
    return out.empty() ? strings::text("common.none") : out;
}

void UI_Challenge::init() {
    challenge::Loadout l = challenge::today();
    int day = App::day_time;
    strings::say(*txt_date, {"challenge.date",
                             {std::to_string(day / 10000), std::to_string(day / 100 % 100),
                              std::to_string(day % 100)}});
    img_plane->image->sprite = "plane/role_big" + std::to_string(l.plane) + "_0";
    txt_plane->text->str = strings::text(
        "challenge.plane", {std::to_string(l.plane + 1), std::to_string(l.level + 1)});
    txt_pilots->text->str = strings::text("challenge.pilots", {seated(l.stars)});
    // The items the day has, in a row centred on the card.
    int shown = 0;
    for (int n : l.items) shown += n > 0;
    for (int i = 0, k = 0; i < 6; ++i) {
        img_items[i]->setShown(l.items[i] > 0);
        if (l.items[i] <= 0) continue;
        img_items[i]->pos.x = (static_cast<float>(k++) - (shown - 1) / 2.f) * ITEM_STEP;
        // Appended rather than "x" + count: g++ 12's Release build warns wrongly on the latter.
        std::string count = "x";
        count += std::to_string(l.items[i]);
        txt_items[i]->text->str = count;
    }
    strings::say(*txt_best, {"challenge.best_today", {std::to_string(challenge::bestToday())}});
    if (challenge::rewardPaidToday())
        strings::say(*txt_reward, {"challenge.reward_paid"});
    else
        strings::say(*txt_reward, {"challenge.reward", {std::to_string(l.gold)}});
    btn_watch->setShown(has_replay && has_replay());
}

void UI_Challenge::btnWatch() {
    if (watch_replay) watch_replay();
}

void UI_Challenge::btnFly() {
    challenge::begin();
    node().setShown(false);
    App::share()->ui_menu->setShown(false);
    App::open(ScreenId::ui_game);
}

void UI_Challenge::btnClose() {
    node().setShown(false);
}

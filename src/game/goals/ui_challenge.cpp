#include "game/goals/ui_challenge.hpp"

#include <string>

#include "engine/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/goals/challenge.hpp"

namespace {

// "1 2 3" for the non-zero entries: the pilots seated (counted from 1) and their stars, or
// the items and how many.
std::string listed(const std::array<int, 6>& values, const char* each) {
    std::string out;
    for (int i = 0; i < 6; ++i) {
        if (values[i] <= 0) continue;
        if (!out.empty()) out += "  ";
        out += strings::text(each, {std::to_string(i + 1), std::to_string(values[i])});
    }
    return out.empty() ? strings::text("common.none") : out;
}

}  // namespace

void UI_Challenge::init() {
    challenge::Loadout l = challenge::today();
    int day = App::day_time;
    strings::say(*txt_date, {"challenge.date",
                             {std::to_string(day / 10000), std::to_string(day / 100 % 100),
                              std::to_string(day % 100)}});
    img_plane->image->sprite = "plane/role_big" + std::to_string(l.plane) + "_0";
    txt_plane->text->str = strings::text(
        "challenge.plane", {std::to_string(l.plane + 1), std::to_string(l.level + 1)});
    txt_pilots->text->str =
        strings::text("challenge.pilots", {listed(l.stars, "challenge.pilot_star")});
    txt_items->text->str = strings::text("challenge.items", {listed(l.items, "challenge.item")});
    strings::say(*txt_best, {"challenge.best_today", {std::to_string(challenge::bestToday())}});
    if (challenge::rewardPaidToday())
        strings::say(*txt_reward, {"challenge.reward_paid"});
    else
        strings::say(*txt_reward, {"challenge.reward", {std::to_string(l.gold)}});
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

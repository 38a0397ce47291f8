#include "game/goals/ui_task.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"

void UI_Task::init() {
    dealUI();
}

void UI_Task::dealUI() {
    bool all_claimed = true;
    for (int s = 0; s < missions::PER_DAY; ++s) {
        missions::Mission m = missions::get(s);
        if (!m.valid) {
            rows[s].root->setShown(false);
            all_claimed = false;
            continue;
        }
        all_claimed = all_claimed && m.claimed;
        strings::say(*rows[s].txt_title,
                     {"goals.mission." + std::to_string(m.kind), {std::to_string(m.target)}});
        rows[s].show(m.count, m.target, goal_panel::rewardText(m.gold, 0), m.done(), m.claimed);
    }
    strings::say(*bonus.txt_title, {"goals.bonus"});
    bonus.show(0, 0,
               goal_panel::rewardText(App::all_data.cellInt(cells::all::mission_bonus_gold),
                                      App::all_data.cellInt(cells::all::mission_bonus_diamonds)),
               all_claimed, missions::bonusClaimed(), strings::text("goals.bonus_detail"));
}

void UI_Task::btnClaim(int slot) {
    if (missions::claim(slot)) dealUI();
}

void UI_Task::btnBonus() {
    if (missions::claimBonus()) dealUI();
}

void UI_Task::btnClose() {
    node().setShown(false);
}

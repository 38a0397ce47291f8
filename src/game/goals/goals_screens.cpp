#include "game/goals/goals_screens.hpp"

#include <string>

#include "game/core/ui_kit.hpp"
#include "game/goals/ui_achieve.hpp"
#include "game/goals/ui_challenge.hpp"
#include "game/goals/ui_mail.hpp"
#include "game/goals/ui_task.hpp"

using goal_panel::ROW_HEIGHT;

static constexpr float FIRST_ROW = 290;

Node& buildAchieveScreen(Node& root) {
    Node& s = goal_panel::overlay(root, "ui_achieve", Say{"goals.achieve_title"});
    UI_Achieve& c = s.add<UI_Achieve>();
    goal_panel::closeButton(s, [&c] { c.btnClose(); });
    c.txt_done = &kit::text(s, "txt_done", "", {-110, 368}, 24, kit::CYAN, {290, 36});
    kit::button(
        s, "btn_records", "ui/btn_blue", {165, 368}, [&c] { c.btnRecords(); }, Say{"records.title"},
        {180, 56}, 24);
    for (int r = 0; r < UI_Achieve::PER_PAGE; ++r)
        c.rows[r] = goal_panel::row(s, "row" + std::to_string(r), FIRST_ROW - ROW_HEIGHT * r,
                                    [&c, r] { c.btnClaim(r); });
    c.pager = goal_panel::pager(s, -410, [&c](int step) { c.btnPage(step); });
    return s;
}

Node& buildTaskScreen(Node& root) {
    Node& s = goal_panel::overlay(root, "ui_task", Say{"goals.task_title"});
    UI_Task& c = s.add<UI_Task>();
    goal_panel::closeButton(s, [&c] { c.btnClose(); });
    kit::text(s, "txt_renew", Say{"goals.renew"}, {0, 368}, 22, kit::DIM_TEXT, {500, 36});
    for (int r = 0; r < missions::PER_DAY; ++r)
        c.rows[r] = goal_panel::row(s, "row" + std::to_string(r), FIRST_ROW - ROW_HEIGHT * r,
                                    [&c, r] { c.btnClaim(r); });
    c.bonus = goal_panel::row(s, "row_bonus", FIRST_ROW - ROW_HEIGHT * (missions::PER_DAY + 0.5f),
                              [&c] { c.btnBonus(); });
    return s;
}

Node& buildMailScreen(Node& root) {
    Node& s = goal_panel::overlay(root, "ui_mail", Say{"inbox.title"});
    UI_Mail& c = s.add<UI_Mail>();
    goal_panel::closeButton(s, [&c] { c.btnClose(); });
    c.txt_empty = &kit::text(s, "txt_empty", Say{"inbox.empty"}, {0, 0}, 28, kit::DIM_TEXT);
    for (int r = 0; r < UI_Mail::PER_PAGE; ++r)
        c.rows[r] = goal_panel::row(s, "row" + std::to_string(r), FIRST_ROW - ROW_HEIGHT * r,
                                    [&c, r] { c.btnClaim(r); });
    c.pager = goal_panel::pager(s, -410, [&c](int step) { c.btnPage(step); });
    return s;
}

Node& buildChallengeScreen(Node& root) {
    Node& s = kit::screen(root, "ui_challenge");
    UI_Challenge& c = s.add<UI_Challenge>();
    kit::veil(s, 0.7f);
    kit::image(s, "panel", "ui/panel", {0, 0}, {540, 760}).image->slice = 30;
    kit::text(s, "title", Say{"challenge.title"}, {0, 330}, 38, kit::GOLD, {420, 50});
    kit::button(s, "btn_close", "ui/btn_close", {232, 350}, [&c] { c.btnClose(); });
    c.txt_date = &kit::text(s, "txt_date", "", {0, 272}, 24, kit::DIM_TEXT, {420, 36});
    c.img_plane = &kit::image(s, "img_plane", "plane/role_big0_0", {0, 120}, {220, 220});
    c.txt_plane = &kit::text(s, "txt_plane", "", {0, -10}, 28, kit::WHITE, {460, 40});
    c.txt_pilots = &kit::text(s, "txt_pilots", "", {0, -60}, 22, kit::CYAN, {480, 36});
    for (int i = 0; i < 6; ++i) {
        Node& item = kit::image(s, "img_item" + std::to_string(i),
                                "menu/icon_item" + std::to_string(i), {0, -108}, {56, 56});
        c.txt_items[i] = &kit::text(item, "txt", "", {12, -16}, 20, kit::WHITE, {30, 22});
        c.img_items[i] = &item;
    }
    c.txt_best = &kit::text(s, "txt_best", "", {0, -172}, 26, kit::WHITE, {460, 40});
    c.txt_reward = &kit::text(s, "txt_reward", "", {0, -216}, 24, kit::GOLD, {460, 36});
    kit::button(
        s, "btn_fly", "ui/btn_green", {0, -290}, [&c] { c.btnFly(); }, Say{"common.fly"});
    // The last challenge flown, watched again, beside the way in.
    c.btn_watch = &kit::button(
        s, "btn_watch", "ui/btn_blue", {190, -290}, [&c] { c.btnWatch(); }, Say{"result.watch"},
        {150, 72}, 24);
    s.setShown(false);
    return s;
}

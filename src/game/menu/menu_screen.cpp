#include "game/menu/menu_screen.hpp"
#include "game/core/ui_kit.hpp"
#include "game/menu/ui_menu.hpp"

#include <functional>
#include <string>

// A big menu button: its icon's round badge on the left, the label in the room beside it.
static void bigButton(Node& s, const std::string& name, const std::string& sprite, Vec2 pos,
                      std::function<void()> on_click, Say label, int font_size) {
    Node& b =
        kit::button(s, name, sprite, pos, std::move(on_click), std::move(label), {}, font_size);
    float badge = b.size.y * 0.36f;
    float left = 2 * badge + 16 - b.size.x / 2, right = b.size.x / 2 - 10;
    kit::placeLabel(b, {(left + right) / 2, b.size.y * 0.05f},
                    {b.size.x - 2 * badge - 40, b.size.y * 0.6f});
}

Node& buildMenuScreen(Node& root) {
    Node& s = kit::screen(root, "ui_menu");
    UI_Menu& c = s.add<UI_Menu>();
    auto press = [&c](int i) { return [&c, i] { c.btnPress(i); }; };

    c.txt_gold = kit::currency(s, "gold", 0, kit::GOLD_BAR, {}).find("txt");
    c.txt_diamond = kit::currency(s, "diamond", 1, kit::DIAMOND_BAR, {}).find("txt");
    kit::image(s, "logo", "ui/logo", {0, 380}, {380, 204});
    c.img_plane = &kit::image(s, "img_plane", "plane/role_big0_0", {0, 40});
    bigButton(s, "btn_start", "ui/menu_start", {0, -300}, press(10), Say{"menu.play"}, 44);
    bigButton(s, "btn_plane", "ui/menu_hangar", {-150, -440}, press(0), Say{"common.hangar"}, 38);
    bigButton(s, "btn_jsy", "ui/menu_pilot", {150, -440}, press(12), Say{"pilots.title"}, 36);
    // Between Play and the two buttons that may have to wait, clear of the day's challenge.
    c.txt_arriving = &kit::waitLine(s, "txt_arriving", {0, -370});
    kit::button(s, "btn_set", "ui/menu_set", kit::BACK_AT, press(5), {}, kit::BACK_SIZE);
    // The other language, named in itself, one tap from the first screen.
    kit::button(
        s, "btn_language", "ui/btn_blue", {262, 410}, [&c] { c.btnLanguage(); },
        Say{"menu.other_language"}, {110, 56}, 22);
    // The goals: achievements, inbox and daily missions, each with a dot while something waits.
    auto goal = [&](const char* name, const char* sprite, float y, int index) {
        Node& b = kit::button(s, name, sprite, {-250, y}, press(index), {}, {100, 100});
        Node& dot = kit::image(b, "dot", "ui/red_dot", {34, 34}, {28, 28});
        dot.setShown(false);
        return &dot;
    };
    c.dot_rank = goal("btn_rank", "ui/menu_rank", 250, 1);
    c.dot_mail = goal("btn_mail", "ui/menu_mail", 130, 2);
    c.dot_task = goal("btn_task", "ui/menu_task", 10, 3);
    // Laid beside the button it points at (UI_Menu::pointAtGoals); it never takes a touch.
    c.hint_goals = &kit::group(s, "hint_goals");
    kit::image(*c.hint_goals, "img_arrow", "ui/hint_arrow", {45, 0}).rot = -90;
    Node& tip = kit::image(*c.hint_goals, "tip", "ui/tip_bg", {200, 44}, {250, 56});
    kit::text(tip, "txt", Say{"menu.hint_goals"}, {0, 0}, 22, kit::WHITE, {230, 46});
    c.hint_goals->setShown(false);

    kit::button(
        s, "btn_challenge", "ui/btn_yellow", {0, -198}, [&c] { c.btnChallenge(); },
        Say{"challenge.menu"}, {280, 60}, 24);

    // The chest fills the button's left; its texts share the right.
    Node& video =
        kit::button(s, "btn_video_box", "menu/free_get_gold0", {190, 190}, [&c] { c.btnVideo(); });
    kit::text(video, "txt0", Say{"common.free_gold"}, {48, 18}, 22, kit::GOLD, {120, 32});
    kit::text(video, "txt_count", "", {46, -20}, 20, kit::WHITE, {140, 28});
    kit::text(video, "txt_time", "", {48, -10}, 22, kit::CYAN, {124, 58});
    c.btn_video_box = &video;
    return s;
}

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
    kit::button(s, "btn_set", "ui/menu_set", kit::BACK_AT, press(5), {}, kit::BACK_SIZE);
    // Features of later versions: each answers with the "not open yet" tip.
    kit::button(s, "btn_rank", "ui/menu_rank", {-250, 250}, press(1), {}, {100, 100});
    kit::button(s, "btn_mail", "ui/menu_mail", {-250, 130}, press(2), {}, {100, 100});
    kit::button(s, "btn_task", "ui/menu_task", {-250, 10}, press(3), {}, {100, 100});

    // The chest fills the button's left; its texts share the right.
    Node& video =
        kit::button(s, "btn_video_box", "menu/free_get_gold0", {190, 190}, [&c] { c.btnVideo(); });
    kit::text(video, "txt0", Say{"common.free_gold"}, {48, 18}, 22, kit::GOLD, {120, 32});
    kit::text(video, "txt_count", "", {46, -20}, 20, kit::WHITE, {140, 28});
    kit::text(video, "txt_time", "", {48, -10}, 22, kit::CYAN, {124, 58});
    c.btn_video_box = &video;
    return s;
}

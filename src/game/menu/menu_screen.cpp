#include "game/menu/menu_screen.hpp"
#include "game/core/ui_kit.hpp"
#include "game/menu/ui_menu.hpp"

Node& buildMenuScreen(Node& root) {
    Node& s = kit::screen(root, "ui_menu");
    UI_Menu& c = s.add<UI_Menu>();
    auto press = [&c](int i) { return [&c, i] { c.btnPress(i); }; };

    c.txt_gold = kit::currency(s, "gold", 0, {-160, 520}, {}).find("txt");
    c.txt_diamond = kit::currency(s, "diamond", 1, {90, 520}, {}).find("txt");
    kit::image(s, "logo", "ui/logo", {0, 380}, {380, 204});
    c.img_plane = &kit::image(s, "img_plane", "plane/role_big0_0", {0, 40});
    kit::button(s, "btn_start", "ui/menu_start", {0, -300}, press(10));
    kit::button(s, "btn_plane", "ui/menu_hangar", {-150, -440}, press(0));
    kit::button(s, "btn_jsy", "ui/menu_pilot", {150, -440}, press(12));
    kit::button(s, "btn_set", "ui/menu_set", {262, 510}, press(5));
    // The other language, named in itself, one tap from the first screen.
    kit::button(
        s, "btn_language", "ui/btn_blue", {262, 410}, [&c] { c.btnLanguage(); },
        Say{"menu.other_language"}, {110, 56}, 22);
    // Features of later versions: each answers with the "not open yet" tip.
    kit::button(s, "btn_rank", "ui/menu_rank", {-250, 250}, press(1), {}, {100, 100});
    kit::button(s, "btn_mail", "ui/menu_mail", {-250, 130}, press(2), {}, {100, 100});
    kit::button(s, "btn_task", "ui/menu_task", {-250, 10}, press(3), {}, {100, 100});

    // The chest fills the button's left; its texts share the right.
    Node& video =
        kit::button(s, "btn_video_box", "menu/free_get_gold0", {190, 190}, [&c] { c.btnVideo(); });
    kit::text(video, "txt0", Say{"common.free_gold"}, {48, 18}, 22, kit::GOLD, {120, 32});
    kit::text(video, "txt_count", "", {48, -20}, 16, kit::WHITE, {120, 28});
    kit::text(video, "txt_time", "", {48, -20}, 22, kit::CYAN, {120, 30});
    c.btn_video_box = &video;
    return s;
}

#include "game/hangar/plane_screen.hpp"
#include "game/core/ui_kit.hpp"
#include "game/hangar/btn_plane.hpp"
#include "game/hangar/ui_plane.hpp"

// The hangar, top to bottom: balances, attack figure, name plate, the plane with its arrows,
// hit points, attack bar and power lines, the cost and the level buttons, the five planes.

static void buildPlaneButtons(Node& s, UI_Plane& c) {
    for (int i = 0; i < App::PLANE_NUM; ++i) {
        Node& b = kit::group(s, "btn_plane" + std::to_string(i), {-240.f + 120.f * i, -505});
        b.size = {110, 110};
        b.addButton([&c, i] { c.btnPlane(i); });
        BtnPlane& bp = b.add<BtnPlane>();
        bp.btn_index = i;
        bp.img_plane = &kit::image(b, "img_plane", "plane/icon_plane" + std::to_string(i) + "_0",
                                   {0, 0}, {100, 100});
        bp.img_select = &kit::image(b, "img_select", "ui/select_frame", {0, 0}, {116, 116});
        bp.img_lock = &kit::image(b, "img_lock", "ui/lock", {0, 0}, {42, 49});
        bp.img_fight = &kit::image(b, "img_fight", "ui/fight_mark", {0, 44});
        kit::text(*bp.img_fight, "txt", Say{"common.fly"}, {-3, 1}, 20, kit::WHITE, {48, 28});
        bp.img_ts = &kit::image(b, "img_ts", "ui/new_badge", {40, -40});
        c.btn_plane[i] = &b;
    }
}

static void buildFigures(Node& s, UI_Plane& c) {
    kit::text(s, "lbl_atk", Say{"hangar.power"}, {-210, 433}, 30, kit::DIM_TEXT, {100, 44});
    c.txt_value[0] = &kit::text(s, "txt_value0", "", {-90, 433}, 40, kit::GOLD, {180, 50});
    c.img_lv_max = &kit::image(s, "img_lv_max", "ui/max_mark", {110, 433}, {96, 48});

    Node& plate = kit::image(s, "img_name", "plane/ui_role_info0_0", {-60, 355});
    kit::text(plate, "txt_level", "", {250, 20}, 26, kit::WHITE, {150, 36});
    kit::image(plate, "star", "ui/star", {225, -20}, {30, 30});
    kit::text(plate, "txt_star", "", {265, -20}, 26, kit::GOLD, {60, 36});
    kit::text(plate, "txt_info", "", {60, -62}, 20, kit::DIM_TEXT, {480, 30});
    kit::text(plate, "txt_skill1", "", {60, -92}, 20, kit::CYAN, {480, 30});
    c.img_name = &plate;

    kit::text(s, "lbl_hp", Say{"hangar.hp"}, {-250, -135}, 24, kit::DIM_TEXT, {80, 36});
    for (int j = 0; j < 5; ++j) {
        Node& slot = kit::image(s, "hp_slot" + std::to_string(j), "plane/plane_blood0",
                                {-185.f + 42.f * j, -135});
        c.img_hp[j] = &kit::image(slot, "img_hp", "plane/plane_blood1", {0, 0});
    }

    kit::text(s, "lbl_bar", Say{"hangar.attack"}, {-250, -180}, 24, kit::DIM_TEXT, {80, 36});
    // The bar's length shows the plane's maximum attack: it grows from its left end.
    Node& bar = kit::group(s, "atk_bar", {-180, -180});
    c.img_atk0 = &kit::image(bar, "img_atk0", "ui/bar_bg", {180, 0}, {360, 26});
    c.img_atk1 = &kit::image(bar, "img_atk1", "ui/bar_fill", {180, 0}, {360, 26});
    c.img_atk1->image->fill_method = FillMethod::Horizontal;
    c.txt_atk = &kit::text(s, "txt_atk", "", {0, -180}, 22, kit::WHITE, {200, 30});

    const char* lines[] = {"txt_value1", "txt_value2", "txt_value3"};
    for (int k = 0; k < 3; ++k) {
        Node& t = kit::text(s, lines[k], "", {-90, -222.f - 32.f * k}, 24, kit::WHITE, {380, 32});
        t.text->align = TextAlign::Left;
        c.txt_value[k + 1] = &t;
    }
    Node& bullet = kit::group(s, "img_bullet", {220, -255});
    kit::image(bullet, "img", "buttle/1_1", {0, 10});
    kit::text(bullet, "txt", "", {0, -40}, 20, kit::CYAN, {120, 30});
    c.img_bullet = &bullet;
}

static void buildActions(Node& s, UI_Plane& c) {
    Node& money = kit::image(s, "img_money", "menu/gold_icon_shop", {-60, -330});
    Node& need = kit::text(money, "txt_need", "", {90, 0}, 30, kit::GOLD, {140, 40});
    need.text->align = TextAlign::Left;
    c.img_money = &money;
    c.btn_fight = &kit::button(s, "btn_fight", "ui/btn_blue", {220, -330}, [&c] { c.btnFight(); },
                               Say{"common.fly"}, {160, 64});

    c.btn_buy = &kit::button(
        s, "btn_buy", "plane/btn_buy_role", {0, -410}, [&c] { c.btnBuy(); }, Say{"common.buy"}, {},
        28);
    c.btn_up = &kit::button(s, "btn_up", "ui/btn_green", {-120, -410}, [&c] { c.btnUp(0); },
                            Say{"hangar.level_up"}, {200, 72});
    c.btn_up10 = &kit::button(s, "btn_up10", "ui/btn_yellow", {120, -410}, [&c] { c.btnUp(1); },
                              Say{"hangar.level_up10"}, {200, 72});
    c.img_max = &kit::image(s, "img_max", "ui/max_mark", {0, -410});
    c.uping = &kit::text(s, "uping", Say{"hangar.upgrading"}, {0, -452}, 22, kit::CYAN, {200, 30});
}

static void buildFreeGold(Node& s, UI_Plane& c) {
    // The chest fills the button's left; its label and the rewards left share the right.
    Node& video = kit::button(s, "btn_video_free", "menu/free_get_gold0", {215, 235},
                              [&c] { c.btnVideo(); }, {}, {200, 92});
    kit::text(video, "txt_label", Say{"common.free_gold"}, {40, 16}, 20, kit::GOLD, {100, 28});
    kit::text(video, "txt_num", "", {40, -18}, 22, kit::WHITE, {100, 28});
    kit::text(video, "txt_time", "", {0, -62}, 20, kit::CYAN, {160, 28});
    c.btn_video_free = &video;
}

static void buildSkillsPanel(Node& s, UI_Plane& c) {
    Node& layer = kit::screen(s, "info_layer");
    kit::veil(layer);
    kit::image(layer, "panel", "ui/panel", {0, 0}, {560, 700});
    kit::image(layer, "img_plane", "plane/icon_plane0_0", {-170, 240});
    Node& name = kit::image(layer, "img_name", "plane/ui_role_info0_0", {60, 265}, {300, 75});
    kit::text(name, "txt_level", "", {0, -60}, 24, kit::WHITE, {260, 34});
    kit::image(layer, "star", "ui/star", {-10, 170}, {30, 30});
    kit::text(layer, "txt_star", "", {30, 170}, 26, kit::GOLD, {60, 36});
    kit::text(layer, "txt_no", Say{"hangar.no_skills_yet"}, {0, 60}, 30, kit::DIM_TEXT);
    for (int i = 0; i < 4; ++i) {
        Node& line = kit::text(layer, "txt_skill" + std::to_string(i), "", {0, 90.f - 100.f * i},
                               26, kit::GOLD, {480, 36});
        line.text->align = TextAlign::Left;
        Node& info = kit::text(line, "txt", "", {0, -36}, 20, kit::WHITE, {480, 56});
        info.text->align = TextAlign::Left;
    }
    kit::button(layer, "btn_close", "ui/btn_close", {250, 320}, [&c] { c.btnInfo_close(); });
    c.info_layer = &layer;
}

Node& buildPlaneScreen(Node& root) {
    Node& s = kit::screen(root, "ui_plane");
    UI_Plane& c = s.add<UI_Plane>();
    kit::button(
        s, "btn_back", "ui/btn_back", kit::BACK_AT, [&c] { c.btnBack(); }, {}, kit::BACK_SIZE);
    c.txt_gold = kit::currency(s, "gold", 0, kit::GOLD_BAR, [&c] { c.btnMoney(0); }).find("txt");
    c.txt_diamond =
        kit::currency(s, "diamond", 1, kit::DIAMOND_BAR, [&c] { c.btnMoney(1); }).find("txt");
    c.img_plane = &kit::image(s, "img_plane", "plane/role_big0_0", {0, 75}, {340, 340});
    c.btn_left = &kit::button(s, "btn_left", "ui/arrow_left", {-270, 75}, [&c] { c.btnLR(0); });
    c.btn_right = &kit::button(s, "btn_right", "ui/arrow_right", {270, 75}, [&c] { c.btnLR(1); });
    kit::button(
        s, "btn_info", "ui/btn_blue", {250, 433}, [&c] { c.btnInfo(); }, Say{"hangar.skills"},
        {110, 56}, 26);
    kit::button(s, "btn_pet", "ui/menu_locked", {-255, 250}, [&c] { c.btnPet(); }, {}, {80, 80});
    buildFigures(s, c);
    buildActions(s, c);
    buildFreeGold(s, c);
    buildPlaneButtons(s, c);
    buildSkillsPanel(s, c);
    return s;
}

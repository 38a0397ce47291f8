#include <string>

#include "game/core/ui_kit.hpp"
#include "game/pilots/jsy_lan.hpp"
#include "game/pilots/jsy_screen.hpp"
#include "game/pilots/ui_jsy.hpp"
#include "game/pilots/ui_jsy_list.hpp"
#include "game/pilots/ui_jsy_up.hpp"

namespace {

using Click = std::function<void()>;

Node& overlay(Node& parent, const std::string& name, Vec2 panel_size, const Say& title) {
    Node& o = kit::screen(parent, name);
    kit::veil(o);
    kit::image(o, "panel", "ui/panel", {0, 0}, panel_size);
    kit::text(o, "title", title, {0, panel_size.y / 2 - 50}, 38, kit::TITLE);
    o.setShown(false);
    return o;
}

// A pilot's name over its swoosh (jsy::showNamePlate fills it in): the name is the plate's
// sibling, drawn after it, as the swoosh only underlines it.
Node& namePlate(Node& parent, const std::string& name, Vec2 pos) {
    Node& plate = kit::image(parent, name, "jsy/txt_jsy1", pos, {180, 57});
    kit::text(parent, name + "_txt", "", {pos.x, pos.y + 6}, 40, kit::GOLD, {176, 50});
    return plate;
}

Node& aligned(Node& n, TextAlign align) {
    n.text->align = align;
    return n;
}

// A skill line: the skill's name with its current text as child "txt_info" to the right.
Node& skillLine(Node& parent, const std::string& name, Vec2 pos) {
    Node& line =
        aligned(kit::text(parent, name, "", pos, 26, kit::GOLD, {180, 40}), TextAlign::Right);
    aligned(kit::text(line, "txt_info", "", {260, 0}, 24, kit::WHITE, {330, 40}), TextAlign::Left);
    return line;
}

// A small question with a cancel and a confirm button; `lines` text nodes sit above them.
Node& question(Node& parent, const std::string& name, std::initializer_list<const char*> lines,
               Click cancel, Click confirm, const Say& confirm_label) {
    Node& q = kit::screen(parent, name);
    kit::veil(q);
    kit::image(q, "panel", "ui/panel_small", {0, 0}, {500, 320});
    float y = lines.size() == 1 ? 50.f : 80.f;
    for (const char* line : lines) {
        kit::text(q, line, "", {0, y}, 28, kit::WHITE, {440, 90});
        y -= 60;
    }
    kit::button(q, "btn_cancel", "ui/btn_red", {-110, -95}, std::move(cancel), Say{"common.cancel"},
                {180, 70});
    kit::button(q, "btn_ok", "ui/btn_green", {110, -95}, std::move(confirm), confirm_label,
                {180, 70});
    q.setShown(false);
    return q;
}

void buildCard(Node& s, UI_Jsy& c) {
    kit::image(s, "card", "ui/panel", {0, 20}, {610, 730});
    c.btn_left = &kit::button(s, "btn_left", "ui/arrow_left", {-270, 200}, [&c] { c.btnLR(0); });
    c.btn_right = &kit::button(s, "btn_right", "ui/arrow_right", {270, 200}, [&c] { c.btnLR(1); });
    c.img_jsy = &kit::image(s, "img_jsy", "jsy/jsy1", {-80, 210}, {270, 330});
    c.img_name_jsy = &namePlate(s, "img_name_jsy", {140, 330});
    c.img_head_jsy = &kit::image(s, "img_head_jsy", "jsy/icon_jsy1", {140, 240}, {90, 90});
    kit::image(s, "img_star", "ui/star", {95, 165});
    c.txt_star = &kit::text(s, "txt_star", "", {165, 165}, 30, kit::GOLD, {120, 44});
    c.img_max = &kit::image(s, "img_max", "ui/max_mark", {140, 95});
    c.txt_info = &kit::text(s, "txt_info", "", {0, 0}, 24, kit::DIM_TEXT, {580, 60});
    for (int n = 0; n < 2; ++n)
        c.txt_skill[n] = &skillLine(s, "txt_skill" + std::to_string(n), {-170, -60.f - 50.f * n});
    c.txt_name = &aligned(kit::text(s, "txt_name", "", {-190, -190}, 26, kit::CYAN, {180, 40}),
                          TextAlign::Right);
    kit::image(s, "img_need_bg", "ui/bar_bg", {70, -190});
    c.img_need_lan = &kit::image(s, "img_need_lan", "ui/bar_fill", {70, -190});
    c.img_need_lan->image->fill_method = FillMethod::Horizontal;
    c.txt_need_soul = &kit::text(s, "txt_need_soul", "", {70, -190}, 22, kit::WHITE, {300, 30});
    c.btn_open = &kit::button(
        s, "btn_open", "ui/btn_yellow", {0, -280}, [&c] { c.bnOpen(); }, Say{"pilots.activate"});
    c.btn_up = &kit::button(
        s, "btn_up", "ui/btn_green", {0, -280}, [&c] { c.btnUp(); }, Say{"pilots.rank_up"});
}

void buildSeats(Node& s, UI_Jsy& c) {
    kit::text(s, "txt_seats", Say{"pilots.seats"}, {0, -370}, 26, kit::DIM_TEXT);
    Node& row = kit::group(s, "seats", {0, -440});
    for (int k = 0; k < App::JSY_NUM; ++k)
        c.btn_place[k] = &kit::button(row, "btn_place" + std::to_string(k), "jsy/jsy_icon_select",
                                      {92.f * k - 184.f, 0}, [&c, k] { c.btnPlace(k); });
}

void buildOpenDialog(Node& s, UI_Jsy& c) {
    Node& d = overlay(s, "ui_open", {520, 640}, Say{"pilots.activate_title"});
    kit::image(d, "img_jsy", "jsy/jsy1", {0, 110}, {180, 220});
    namePlate(d, "img_name", {0, -30});
    Node& need0 = aligned(kit::text(d, "txt_need0", "", {-120, -110}, 26, kit::CYAN, {200, 40}),
                          TextAlign::Right);
    aligned(kit::text(need0, "txt_num", "", {155, 0}, 26, kit::WHITE, {90, 40}), TextAlign::Left);
    kit::button(
        d, "btn_soul", "ui/btn_green", {140, -110}, [&c] { c.btnOpen(1); },
        Say{"pilots.activate_glory"}, {170, 64}, 26);
    Node& need1 = kit::text(d, "txt_need1", "", {-60, -200}, 30, kit::GOLD, {140, 40});
    kit::image(need1, "img", "menu/gold_icon_shop", {-90, 0});
    kit::button(
        d, "btn_money", "ui/btn_yellow", {140, -200}, [&c] { c.btnOpen(2); },
        Say{"pilots.activate_buy"}, {170, 64}, 26);
    kit::button(d, "btn_close", "ui/btn_close", {225, 285}, [&c] { c.btnOpen(0); });
    c.ui_open = &d;
}

// Each panel: a star line and two skill lines, the name above the skill's text.
Node& skillPanel(Node& parent, const std::string& name, Vec2 pos, Node*& star_line) {
    Node& panel = kit::image(parent, name, "ui/panel_small", pos, {240, 240});
    star_line = &kit::text(panel, "jsy_skill_star", "", {0, 90}, 26, kit::GOLD, {220, 40});
    for (int n = 0; n < 2; ++n) {
        Node& line = kit::text(panel, "txt_skill" + std::to_string(n), "", {0, 40.f - 85.f * n}, 24,
                               kit::CYAN, {220, 34});
        kit::text(line, "txt_info", "", {0, -34}, 20, kit::WHITE, {230, 34});
    }
    return panel;
}

void buildUpPanel(Node& s, UI_Jsy& c) {
    Node& d = overlay(s, "ui_jsy_up", {580, 860}, Say{"pilots.rank_up_title"});
    UI_JsyUp& up = d.add<UI_JsyUp>();
    up.img_jsy = &kit::image(d, "img_jsy", "jsy/jsy1", {0, 220}, {220, 270});
    up.img_name = &namePlate(d, "img_name", {0, 55});
    up.jsy_skill[0] = &skillPanel(d, "jsy_skill0", {-140, -110}, up.jsy_skill_star[0]);
    up.jsy_skill[1] = &skillPanel(d, "jsy_skill1", {140, -110}, up.jsy_skill_star[1]);
    up.img_jt = &kit::image(d, "img_jt", "ui/arrow_right", {0, -110}, {35, 50});
    up.txt_need = &aligned(kit::text(d, "txt_need", "", {-40, -265}, 26, kit::CYAN, {220, 40}),
                           TextAlign::Right);
    up.txt_need_num = &aligned(
        kit::text(d, "txt_need_num", "", {138, -265}, 26, kit::WHITE, {120, 40}), TextAlign::Left);
    up.btn_up = &kit::button(
        d, "btn_up", "ui/btn_green", {0, -350}, [&up] { up.btnUp(); }, Say{"pilots.rank_up"});
    up.img_max = &kit::image(d, "img_max", "ui/max_mark", {0, -350});
    kit::button(d, "btn_close", "ui/btn_close", {255, 395}, [&up] { up.btnClose(); });
    up.efx_up = &kit::group(d, "efx_up", {0, 220});
    Node& efx = kit::group(*up.efx_up, "efx_pet_advance");
    efx.size = {320, 320};
    efx.animator = std::make_unique<Animator>();
    up.efx_up->setShown(false);
    c.ui_jsy_up = &d;
}

void buildListRow(Node& list, UI_JsyList& l, int pilot) {
    Node& row = kit::image(list, "jsy_lan" + std::to_string(pilot), "ui/card",
                           {0, 360.f - 140.f * pilot}, {540, 130});
    JsyLan& lan = row.add<JsyLan>();
    lan.jsy_index = pilot;
    auto press = [&lan](int i) { return [&lan, i] { lan.btnPress(i); }; };
    lan.img_head = &kit::image(row, "img_head", "jsy/icon_jsy1", {-205, 0}, {96, 96});
    lan.txt_name = &aligned(kit::text(row, "txt_name", "", {-70, 35}, 28, kit::GOLD, {170, 40}),
                            TextAlign::Left);
    lan.txt_star = &aligned(kit::text(row, "txt_star", "", {-70, 0}, 22, kit::WHITE, {170, 30}),
                            TextAlign::Left);
    lan.txt_skill = &aligned(
        kit::text(row, "txt_skill", "", {-30, -35}, 20, kit::DIM_TEXT, {250, 30}), TextAlign::Left);
    lan.btn_go = &kit::button(row, "btn_go", "ui/btn_green", {185, -5}, press(0), Say{"common.fly"},
                              {140, 60});
    lan.btn_down = &kit::button(row, "btn_down", "ui/btn_red", {185, -5}, press(1),
                                Say{"pilots.stand_down"}, {140, 60});
    lan.btn_open = &kit::button(row, "btn_open", "ui/btn_yellow", {185, -5}, press(2),
                                Say{"pilots.activate"}, {140, 60});
    lan.txt_go =
        &kit::text(row, "txt_go", Say{"pilots.flying"}, {185, 45}, 20, kit::GOLD, {140, 30});
    l.jsy_lan.push_back(&row);
}

void buildList(Node& s, UI_Jsy& c) {
    Node& d = overlay(s, "ui_jsy_list", {580, 1000}, Say{"pilots.list_title"});
    UI_JsyList& l = d.add<UI_JsyList>();
    for (int p = 0; p < App::JSY_NUM; ++p) buildListRow(d, l, p);
    kit::button(d, "btn_close", "ui/btn_close", {255, 465}, [&l] { l.btnClose(); });
    c.ui_jsy_list = &d;
}

}  // namespace

Node& buildJsyScreen(Node& root) {
    Node& s = kit::screen(root, "ui_jsy");
    UI_Jsy& c = s.add<UI_Jsy>();
    c.txt_gold = kit::currency(s, "gold", 0, kit::GOLD_BAR, [&c] { c.btnMoney(0); }).find("txt");
    c.txt_diamond =
        kit::currency(s, "diamond", 1, kit::DIAMOND_BAR, [&c] { c.btnMoney(1); }).find("txt");
    kit::button(
        s, "btn_back", "ui/btn_back", kit::BACK_AT, [&c] { c.btnBack(); }, {}, kit::BACK_SIZE);
    kit::text(s, "title", Say{"pilots.title"}, {0, 440}, 40, kit::TITLE);
    buildCard(s, c);
    buildSeats(s, c);
    buildList(s, c);
    buildUpPanel(s, c);
    buildOpenDialog(s, c);
    c.ui_ts_jsy = &question(
        s, "ui_ts_jsy", {"txt_info0", "txt_info1"}, [&c] { c.btnTS_jsy(0); },
        [&c] { c.btnTS_jsy(1); }, Say{"common.buy"});
    c.ui_ts_open = &question(
        s, "ui_ts_open", {"txt_info"}, [&c] { c.btnTS(0); }, [&c] { c.btnTS(1); },
        Say{"common.ok"});
    return s;
}

#include "game/hangar/ui_plane.hpp"

#include "engine/core/bad_argument.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/strings.hpp"
#include "game/hangar/btn_plane.hpp"

int UI_Plane::shownRow(CellRow row) {
    return App::getPlaneData(App::select_index_plane, row);
}

void UI_Plane::init() {
    lastTime = Engine::get().time.real_time;
    App::dealJsySkill();
    App::select_index_plane = App::plane_index;
    uping->setShown(false);
    info_layer->setShown(false);
    up_state = 0;
    up_auto_count = 0;
    counter_up = 0;
    refrushFreeGold();
    dealPlane();
}

void UI_Plane::dealPlane() {
    int s = App::select_index_plane;
    img_plane->image->sprite = "plane/role_big" + std::to_string(s) + "_0";
    for (Node* b : btn_plane) b->need<BtnPlane>().init();
    for (Node* n : {btn_left, btn_right}) n->setShown(true);
    for (Node* n : {btn_fight, btn_buy, btn_up, btn_up10, img_max}) n->setShown(false);
    if (s == 0) btn_left->setShown(false);
    if (s + 1 == App::PLANE_NUM) btn_right->setShown(false);
    dealInfo();
    dealMoney();
}

void UI_Plane::dealInfo() {
    int s = App::select_index_plane;
    int shown_level = App::plane_level.at(s) + 1;
    std::string cap = std::to_string(shownRow(cells::plane::level_cap));
    img_name->image->sprite = "plane/ui_role_info" + std::to_string(s) + "_0";
    img_name->child("txt_level").text->str = "Lv. " + std::to_string(shown_level) + "/" + cap;
    img_name->child("txt_star").text->str = std::to_string(shownRow(cells::plane::stars));
    img_name->child("txt_info").text->str =
        strings::cell(TableId::plane_data, cells::plane::desc, s);
    // A plane without skills says so in words rather than with a lone dash.
    bool skills = App::plane_data.cell(cells::plane::skills, s) != "x";
    img_name->child("txt_skill1").text->str =
        skills ? App::getPlaneStr_name(s) : strings::text("hangar.no_skills_yet");

    int pips = shownRow(cells::plane::hp);
    for (int j = 0; j < static_cast<int>(img_hp.size()); ++j) img_hp[j]->setShown(j < pips);

    int attack = shownRow(cells::plane::attack_per_level) * shown_level;
    txt_atk->text->str = std::to_string(attack);
    int max_attack = shownRow(cells::plane::attack_max);
    // The bar's length is the plane's best against the strongest plane; a zero best has no bar.
    if (max_attack <= 0)
        throw DataError(App::plane_data.name, cells::plane::attack_max.row, s,
                        "maximum attack must be > 0");
    float length = static_cast<float>(max_attack) / App::ATK_NUM_MAX;
    for (Node* bar : {img_atk0, img_atk1}) {
        bar->scale = {length, 1, 1};
        bar->pos.x = bar->size.x * length / 2;
    }
    img_atk1->image->fill = static_cast<float>(attack) / static_cast<float>(max_attack);
    img_money->setShown(true);

    int bonus = App::jsy_add_fly_atk;
    long long power = static_cast<long long>(attack) * (bonus + 100) / 100;
    std::string line = strings::text("hangar.plane_power", {std::to_string(power)});
    if (bonus > 0) line += " (+" + std::to_string(bonus) + "%)";
    txt_value[1]->text->str = line;
    txt_value[2]->text->str = strings::text("hangar.wing_power", {std::to_string(0)});
    txt_value[3]->text->str =
        strings::text("hangar.gold_bonus", {std::to_string(shownRow(cells::plane::gold_bonus))});

    // A plane not bought yet shows its best power on top alone, not beside a level-1 figure.
    txt_value[1]->setShown(App::plane_open[s] != 0);
    if (App::plane_open[s] != 0)
        dealOwned(attack);
    else
        dealLocked();
}

void UI_Plane::dealOwned(int attack) {
    int s = App::select_index_plane;
    int shown_level = App::plane_level[s] + 1;
    img_bullet->setShown(true);
    img_bullet->child("img").image->sprite = "buttle/" + App::getPlaneBulletImage(s);
    img_bullet->child("txt").text->str = "Lv. " + std::to_string(shown_level);
    img_lv_max->setShown(false);
    txt_value[0]->pos = {-90, 433, 0};
    txt_value[0]->text->str = std::to_string(attack);
    if (s != App::plane_index) btn_fight->setShown(true);
    btn_up->setShown(true);
    btn_up10->setShown(true);
    if (shown_level >= shownRow(cells::plane::level_cap)) {
        img_max->setShown(true);
        for (Node* n : {btn_up, btn_up10, img_money}) n->setShown(false);
        return;
    }
    showCost(shownRow(cells::plane::levelup_currency),
             shownRow(cells::plane::levelup_cost) * shown_level);
}

void UI_Plane::dealLocked() {
    img_bullet->setShown(false);
    btn_buy->setShown(true);
    img_lv_max->setShown(true);
    txt_value[0]->pos = {-10, 433, 0};
    txt_value[0]->text->str = std::to_string(shownRow(cells::plane::attack_max));
    showCost(shownRow(cells::plane::price_currency), shownRow(cells::plane::price));
}

void UI_Plane::showCost(int currency, int amount) {
    if (currency == 0) img_money->image->sprite = "menu/gold_icon_shop";
    if (currency == 1) img_money->image->sprite = "menu/demond_icon_shop";
    img_money->child("txt_need").text->str = std::to_string(amount);
}

void UI_Plane::dealMoney() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

void UI_Plane::btnPlane(int index) {
    if (index < 0 || index >= App::PLANE_NUM)
        throw BadArgument("UI_Plane.btnPlane: no plane " + std::to_string(index));
    App::select_index_plane = index;
    dealPlane();
}

void UI_Plane::btnLR(int index) {
    int s = App::select_index_plane;
    if (index == 0 && s > 0) App::select_index_plane = s - 1;
    if (index == 1 && s + 1 < App::PLANE_NUM) App::select_index_plane = s + 1;
    if (index == 0 || index == 1) dealPlane();
}

void UI_Plane::btnBuy() {
    int s = App::select_index_plane;
    int price = shownRow(cells::plane::price);
    int kind = shownRow(cells::plane::price_currency);
    if (kind != 0 && kind != 1) return;
    int balance = kind == 1 ? App::total_diamond : App::total_gold;
    if (balance < price) {
        App::makeMoney(kind);
        return;
    }
    App::addMoney(kind, -price);
    App::plane_open.at(s) = 1;
    Engine::get().prefs.setInt("plane_open" + std::to_string(s), 1);
    dealPlane();
}

void UI_Plane::btnFight() {
    App::plane_index = App::select_index_plane;
    Engine::get().prefs.setInt("plane_index", App::plane_index);
    dealPlane();
}

void UI_Plane::btnMoney(int index) {
    App::makeMoney(index);
}

void UI_Plane::btnBack() {
    node().setShown(false);
    App::initMenuEx();
}

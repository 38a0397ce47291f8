#include "game/pilots/ui_jsy.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/strings.hpp"
#include "game/pilots/ui_jsy_list.hpp"
#include "game/pilots/ui_jsy_up.hpp"

namespace {

// What confirming a seat offer costs, by the number of open seats when it was made. Seats open
// only in order, so that number is also the index of the seat on offer.
struct SeatOffer {
    int price;
    int kind;
};

const SeatOffer* seatOffer(int open_seats) {
    static constexpr SeatOffer OFFERS[] = {{50000, 0}, {100000, 0}, {1000, 1}};
    if (open_seats < 3 || open_seats > 5) return nullptr;
    return &OFFERS[open_seats - 3];
}

std::string moneyWord(int kind) {
    return strings::text(kind == 0 ? "common.gold" : "common.diamonds");
}

void setText(Node* n, const std::string& str) {
    n->text->str = str;
}

}  // namespace

namespace jsy {

bool validPilot(int pilot) {
    return pilot >= 0 && pilot < App::JSY_NUM;
}

std::string sprite(const std::string& kind, int pilot) {
    return "jsy/" + kind + std::to_string(pilot + 1);
}

std::string name(int pilot) {
    return strings::cell(TableId::jsy_info_data, cells::pilot::name, pilot);
}

void showNamePlate(Node& plate, int pilot) {
    plate.image->sprite = sprite("txt_jsy", pilot);
    plate.parent()->find(plate.name + "_txt")->text->str = name(pilot);
}

int skillCount(int pilot) {
    return std::clamp(App::jsy_info_data.cellInt(cells::pilot::skill_lines, pilot), 0, 2);
}

std::string skillName(int pilot, int line) {
    return strings::cell(TableId::jsy_info_data, cells::pilot::skill_line[line], pilot);
}

std::string starText(int star) {
    return std::to_string(star) + " / " + std::to_string(App::JSY_MAX_STAR);
}

int priceKind(int pilot) {
    return pilot == 0 || pilot == 3 ? 0 : 1;
}

int balance(int kind) {
    return kind == 0 ? App::total_gold : App::total_diamond;
}

void drawSkills(const std::array<Node*, 2>& lines, int pilot, int star) {
    for (Node* line : lines) line->setShown(false);
    for (int n = 0; n < skillCount(pilot); ++n) {
        lines[n]->setShown(true);
        setText(lines[n], skillName(pilot, n) + ":");
        setText(lines[n]->find("txt_info"), App::getJsySkInfo(pilot, n, star));
    }
}

void save(const std::string& key, int index, int value) {
    Engine::get().prefs.setInt(key + std::to_string(index), value);
}

int openSeats() {
    return static_cast<int>(std::count(App::jsy_place_open.begin(), App::jsy_place_open.end(), 1));
}

int fightingPilots() {
    return static_cast<int>(std::count(App::jsy_fight.begin(), App::jsy_fight.end(), 1));
}

UI_Jsy& screen() {
    return *App::share()->ui_jsy->get<UI_Jsy>();
}

}  // namespace jsy

void UI_Jsy::init() {
    for (Node* n : {ui_ts_open, ui_open, ui_ts_jsy, ui_jsy_up, ui_jsy_list}) n->setShown(false);
    jsy_select_index = 0;
    dealUI();
    dealPlace();
}

void UI_Jsy::dealUI() {
    int i = shownPilot();
    btn_left->setShown(jsy_select_index > 0);
    btn_right->setShown(jsy_select_index + 1 < JSY_T_NUM);

    img_jsy->image->sprite = jsy::sprite("jsy", i);
    img_head_jsy->image->sprite = jsy::sprite("icon_jsy", i);
    jsy::showNamePlate(*img_name_jsy, i);
    strings::say(*txt_name, {"pilots.glory", {jsy::name(i)}});
    setText(txt_info, strings::cell(TableId::jsy_info_data, cells::pilot::desc, i));
    int star = App::jsy_star[i];
    setText(txt_star, jsy::starText(star));
    jsy::drawSkills(txt_skill, i, star - 1);

    bool at_max = star >= App::JSY_MAX_STAR;
    int souls = App::jsy_soul[i];
    int need = App::getJsyNeedSoul(star, 0);
    std::string needed = at_max ? "--" : std::to_string(need);
    setText(txt_need_soul, std::to_string(souls) + "/" + needed);
    // At the top star nothing more is needed: the bar stays full under the max mark.
    img_need_lan->image->fill = need > 0 ? std::min(1.f, static_cast<float>(souls) / need) : 1.f;
    img_max->setShown(at_max);
    btn_open->setShown(!at_max && App::jsy_open[i] != 1);
    btn_up->setShown(!at_max && App::jsy_open[i] == 1);
    dealMoney();
}

void UI_Jsy::dealPlace() {
    for (int k = 0; k < App::JSY_NUM; ++k) {
        Node& seat = *btn_place[k];
        seat.image->sprite =
            App::jsy_place_open[k] == 1 ? "jsy/jsy_icon_select" : "jsy/jsy_icon_open";
        seat.scale = {0.85f, 0.85f, 1};
        seat.setNativeSize();
        seat.pos = {92.f * k - 184.f, 0, 0};
    }
    // The row has room for five seats; a bought sixth seat still adds capacity.
    btn_place[5]->setShown(false);
    int j = 0;
    for (int p = 0; p < App::JSY_NUM; ++p) {
        if (App::jsy_fight[p] != 1) continue;
        Node& seat = *btn_place[j++];
        seat.image->sprite = jsy::sprite("icon_jsy", p);
        seat.setNativeSize();
        seat.scale = {1.05f, 1.05f, 1};
    }
}

void UI_Jsy::dealMoney() {
    setText(txt_gold, std::to_string(App::total_gold));
    setText(txt_diamond, std::to_string(App::total_diamond));
}

void UI_Jsy::btnLR(int index) {
    if (index != 0 && index != 1) return;
    int next = jsy_select_index + (index == 0 ? -1 : 1);
    // The arrow at an end is hidden; a press there anyway leaves the pilot as it is.
    if (next >= 0 && next < JSY_T_NUM) jsy_select_index = next;
    dealUI();
}

void UI_Jsy::btnPlace(int index) {
    if (index < 0 || index >= App::JSY_NUM) return;
    if (App::jsy_place_open[index] != 1) {
        makePlace();
        return;
    }
    ui_jsy_list->setShown(true);
    ui_jsy_list->need<UI_JsyList>().dealUI();
}

void UI_Jsy::makePlace() {
    App::jsy_place_index = jsy::openSeats();
    ui_ts_open->setShown(true);
    std::string offer;
    if (const SeatOffer* o = seatOffer(App::jsy_place_index))
        offer = strings::text("pilots.seat_offer", {std::to_string(o->price), moneyWord(o->kind),
                                                    std::to_string(App::jsy_place_index + 1)});
    setText(ui_ts_open->find("txt_info"), offer);
}

void UI_Jsy::btnTS(int index) {
    if (index != 0 && index != 1) return;
    ui_ts_open->setShown(false);
    const SeatOffer* o = seatOffer(App::jsy_place_index);
    if (index == 0 || !o) return;
    if (jsy::balance(o->kind) < o->price) {
        App::makeMoney(o->kind);
        return;
    }
    App::addMoney(o->kind, -o->price);
    App::jsy_place_open[App::jsy_place_index] = 1;
    jsy::save("jsy_place_open", App::jsy_place_index, 1);
    App::makeTS(strings::text("pilots.seat_opened"));
    dealPlace();
}

void UI_Jsy::bnOpen() {
    jsy_open_index = shownPilot();
    dealOpen();
}

void UI_Jsy::dealOpen() {
    int o = jsy_open_index;
    if (!jsy::validPilot(o)) return;
    ui_open->setShown(true);
    ui_open->child("img_jsy").image->sprite = jsy::sprite("jsy", o);
    jsy::showNamePlate(ui_open->child("img_name"), o);
    Node* need0 = ui_open->find("txt_need0");
    strings::say(*need0, {"pilots.glory_of", {jsy::name(o)}});
    setText(need0->find("txt_num"), std::to_string(App::jsy_soul[o]) + "/" +
                                        std::to_string(App::getJsyNeedSoul(App::jsy_star[o], 0)));
    Node* need1 = ui_open->find("txt_need1");
    setText(need1, std::to_string(jsy_price[o]));
    need1->child("img").image->sprite =
        jsy::priceKind(o) == 0 ? "menu/gold_icon_shop" : "menu/demond_icon_shop";
}

void UI_Jsy::btnOpen(int index) {
    if (index == 0) {
        ui_open->setShown(false);
    } else if (index == 2) {
        btnOpen_money();
    } else if (index == 1) {
        int o = jsy_open_index;
        if (!canOpen(o)) return;
        if (App::jsy_soul[o] < OPEN_SOULS) {
            makeTS_jsy();
            return;
        }
        App::jsy_soul[o] -= OPEN_SOULS;
        jsy::save("jsy_soul", o, App::jsy_soul[o]);
        finishOpen(o);
    }
}

void UI_Jsy::btnOpen_money() {
    int o = jsy_open_index;
    if (!canOpen(o)) return;
    int kind = jsy::priceKind(o);
    if (jsy::balance(kind) < jsy_price[o]) {
        App::makeMoney(kind);
        return;
    }
    App::addMoney(kind, -jsy_price[o]);
    finishOpen(o);
}

void UI_Jsy::makeTS_jsy() {
    int o = jsy_open_index;
    if (!jsy::validPilot(o)) return;
    ui_ts_jsy->setShown(true);
    // The question answers for the dialog under it: one close button at a time.
    ui_open->child("btn_close").setShown(false);
    setText(ui_ts_jsy->find("txt_info0"), strings::text("pilots.activate_short"));
    setText(ui_ts_jsy->find("txt_info1"),
            strings::text("pilots.buy_offer",
                          {std::to_string(jsy_price[o]), moneyWord(jsy::priceKind(o))}));
}

void UI_Jsy::btnTS_jsy(int index) {
    if (index != 0 && index != 1) return;
    ui_ts_jsy->setShown(false);
    ui_open->child("btn_close").setShown(true);
    if (index == 1) btnOpen_money();
}

void UI_Jsy::btnUp() {
    int i = shownPilot();
    ui_jsy_up->setShown(true);
    ui_jsy_up->need<UI_JsyUp>().init(i);
}

void UI_Jsy::btnMoney(int index) {
    App::makeMoney(index);
}

void UI_Jsy::btnBack() {
    node().setShown(false);
    App::initMenuEx();
}

void UI_Jsy::finishOpen(int pilot) {
    App::jsy_open[pilot] = 1;
    jsy::save("jsy_open", pilot, 1);
    App::jsy_star[pilot] += 1;
    jsy::save("jsy_star", pilot, App::jsy_star[pilot]);
    dealUI();
    ui_open->setShown(false);
    App::makeTS(strings::text("pilots.activated", {jsy::name(pilot)}));
}

int UI_Jsy::shownPilot() {
    // A browse position set from outside the arrows is brought back into the five pilots.
    jsy_select_index = std::clamp(jsy_select_index, 0, JSY_T_NUM - 1);
    return temp_index[jsy_select_index];
}

bool UI_Jsy::canOpen(int pilot) {
    return jsy::validPilot(pilot) && App::jsy_open[pilot] != 1;
}

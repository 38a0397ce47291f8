#include "game/shop/img_shop.hpp"

#include <cstdint>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/core/ui_kit.hpp"
#include "game/shop/ui_ready.hpp"

namespace {

// The fighting plane's stored level, level cap and level-up cost base.
struct FightingPlane {
    int level = App::plane_level.at(App::plane_index);
    int cap = App::getPlaneData(App::plane_index, cells::plane::level_cap);
    int cost_base = App::getPlaneData(App::plane_index, cells::plane::levelup_cost);
    int64_t cost() const { return static_cast<int64_t>(cost_base) * (level + 1); }
};

void setIcon(Node& icon, const std::string& sprite, float scale) {
    icon.image->sprite = sprite;
    icon.scale = {scale, scale, 1};
    icon.setNativeSize();
}

}  // namespace

void ImgShop::init(int t_state) {
    int i = shop_index;
    img_max->setShown(false);
    img_money->setShown(true);
    txt_name->text->str = strings::cell(TableId::shop_data, cells::shop::name, i);
    std::string info = strings::cell(TableId::shop_data, cells::shop::desc, i);
    for (char& c : info)
        if (c == '|') c = '\n';
    // The sprint and bomb cards tell how many a flight can carry.
    if (i == 1 || i == 2) info += std::to_string(App::daoju_max_num[i - 1]);
    txt_info->text->str = info;
    if (i >= 1)
        drawItem(t_state);
    else
        drawPowerUp();
}

void ImgShop::drawItem(int t_state) {
    int i = shop_index;
    setIcon(*img_icon, "menu/" + App::shop_data.cell(cells::shop::icon, i), 0.75f);
    txt_num->setShown(true);
    txt_level->setShown(false);
    txt_num->text->str = std::to_string(App::item_has_num.at(i - 1));
    if (t_state != 0 && t_state != 1) return;
    CellRow price = t_state == 1 ? cells::shop::sell : cells::shop::buy;
    txt_money->text->str = std::to_string(App::shop_data.cellInt(price, i));
    btn_press->image->sprite = t_state == 1 ? "menu/btn_sell" : "plane/btn_buy_role";
    kit::relabel(*btn_press, Say{t_state == 1 ? "shop.sell" : "common.buy"});
}

void ImgShop::drawPowerUp() {
    setIcon(*img_icon, "buttle/" + App::getPlaneBulletImage(App::plane_index), 1.2f);
    txt_num->setShown(false);
    txt_level->setShown(true);
    btn_press->setShown(true);
    btn_press->image->sprite = "plane/btn_buy_powerup";
    kit::relabel(*btn_press, Say{"hangar.level_up"});
    FightingPlane plane;
    txt_level->text->str = "Lv. " + std::to_string(plane.level + 1);
    txt_money->text->str = std::to_string(plane.cost());
    if (plane.level + 1 >= plane.cap) {
        img_max->setShown(true);
        img_money->setShown(false);
        btn_press->setShown(false);
    }
}

void ImgShop::btnPress() {
    UI_Ready* ready = App::share()->ui_ready->get<UI_Ready>();
    if (shop_index >= 1) {
        ready->btnGood(shop_index);
        return;
    }
    FightingPlane plane;
    if (App::total_gold < plane.cost()) {
        App::makeMoney(0);
        return;
    }
    App::addMoney(0, static_cast<int>(-plane.cost()));
    App::plane_level[App::plane_index] = plane.level + 1;
    Engine::get().prefs.setInt("plane_level" + std::to_string(App::plane_index),
                               App::plane_level[App::plane_index]);
    ready->dealUI();
}

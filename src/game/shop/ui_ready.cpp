#include "game/shop/ui_ready.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/core/ui_kit.hpp"
#include "game/shop/img_shop.hpp"
#include "game/shop/ui_buy_sell.hpp"

void UI_Ready::init() {
    wait_.cancel(*txt_arriving);
    shop_state = 0;
    btn_buy->image->sprite = "menu/btn_item_sell";
    kit::relabel(*btn_buy, Say{"shop.sell"});
    shop_content->pos = {0, 0, 0};
    dealUI();
}

void UI_Ready::drawCards() {
    for (Node* card : img_shop) card->need<ImgShop>().init(shop_state);
}

void UI_Ready::dealUI() {
    drawCards();
    dealMoney();
}

void UI_Ready::dealMoney() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

void UI_Ready::btnBuySell() {
    shop_state = shop_state == 0 ? 1 : 0;
    // The toggle names the mode it switches to.
    btn_buy->image->sprite = shop_state == 1 ? "menu/btn_item_buy" : "menu/btn_item_sell";
    kit::relabel(*btn_buy, Say{shop_state == 1 ? "common.buy" : "shop.sell"});
    drawCards();
}

void UI_Ready::btnGood(int index) {
    Node* dialog = App::share()->ui_buy_sell;
    dialog->setShown(true);
    dialog->need<UI_BuySell>().init(shop_state, index);
}

void UI_Ready::btnFight() {
    wait_.open(node(), *txt_arriving, {ScreenId::ui_game, "ready.art_arriving", true});
}

void UI_Ready::frameTick() {
    wait_.poll(node(), *txt_arriving);
}

void UI_Ready::btnPlane() {
    wait_.open(node(), *txt_arriving, {ScreenId::ui_plane, "common.planes_arriving", true});
}

void UI_Ready::btnBack() {
    wait_.cancel(*txt_arriving);
    node().setShown(false);
    App::initMenuEx();
}

void UI_Ready::btnMoney(int kind) {
    App::makeMoney(kind);
}

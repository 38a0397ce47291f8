#include "game/shop/ui_ready.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/core/ui_kit.hpp"
#include "game/shop/img_shop.hpp"
#include "game/shop/ui_buy_sell.hpp"

std::function<std::optional<int>()> UI_Ready::art_arriving;

void UI_Ready::init() {
    stopWaiting();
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
    if (std::optional<int> share = art_arriving ? art_arriving() : std::nullopt) {
        waiting_ = true;
        txt_arriving->setShown(true);
        strings::say(*txt_arriving, {"ready.art_arriving", {std::to_string(*share)}});
        return;
    }
    stopWaiting();
    node().setShown(false);
    App::open(ScreenId::ui_game);
}

void UI_Ready::frameTick() {
    if (waiting_) btnFight();
}

void UI_Ready::stopWaiting() {
    waiting_ = false;
    txt_arriving->setShown(false);
}

void UI_Ready::btnPlane() {
    stopWaiting();
    node().setShown(false);
    App::open(ScreenId::ui_plane);
}

void UI_Ready::btnBack() {
    stopWaiting();
    node().setShown(false);
    App::initMenuEx();
}

void UI_Ready::btnMoney(int kind) {
    App::makeMoney(kind);
}

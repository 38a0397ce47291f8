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

std::optional<int> UI_Ready::artShare() {
    return art_arriving ? art_arriving() : std::nullopt;
}

bool UI_Ready::artIn(Node& line, const char* key) {
    std::optional<int> share = artShare();
    line.setShown(share.has_value());
    if (share) strings::say(line, {key, {std::to_string(*share)}});
    return !share;
}

void UI_Ready::btnFight() {
    openWhenArtIn(ScreenId::ui_game);
}

void UI_Ready::openWhenArtIn(ScreenId screen) {
    bool flight = screen == ScreenId::ui_game;
    if (!artIn(*txt_arriving, flight ? "ready.art_arriving" : "common.planes_arriving")) {
        waiting_ = screen;
        return;
    }
    waiting_.reset();
    node().setShown(false);
    App::open(screen);
}

void UI_Ready::frameTick() {
    if (waiting_) openWhenArtIn(*waiting_);
}

void UI_Ready::stopWaiting() {
    waiting_.reset();
    txt_arriving->setShown(false);
}

void UI_Ready::btnPlane() {
    openWhenArtIn(ScreenId::ui_plane);
}

void UI_Ready::btnBack() {
    stopWaiting();
    node().setShown(false);
    App::initMenuEx();
}

void UI_Ready::btnMoney(int kind) {
    App::makeMoney(kind);
}

#include "game/shop/ui_buy_sell.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/bad_argument.hpp"
#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/shop/ui_ready.hpp"

using namespace std::string_literals;

static constexpr int BUY = 0, SELL = 1;

// A total shown or paid out as a balance change, which can hold no more than INT_MAX.
static int asBalance(int64_t total) {
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

int UI_BuySell::stock() const {
    return App::item_has_num.at(good_index - 1);
}

void UI_BuySell::init(int type, int index) {
    if (index < 1 || index > App::ITEM_NUM)
        throw BadArgument("UI_BuySell.init: item cards are 1 to " + std::to_string(App::ITEM_NUM) +
                          ", not " + std::to_string(index));
    type_state = type;
    good_index = index;
    get_good_num = 0;
    get_price = 0;
    txt_name->text->str = strings::cell(TableId::shop_data, cells::shop::name, index);
    strings::say(*txt_num, {"shop.stock", {std::to_string(stock())}});
    img_icon->image->sprite = "menu/" + App::shop_data.cell(cells::shop::icon, index);
    // std::string values, not literals: GCC 12 at -O3 reports a false overlap (-Wrestrict) when a
    // one-letter literal is assigned.
    txt_price->text->str = "0"s;
    txt_get_num->text->str = "0"s;
    if (type == BUY) {
        strings::say(*txt_title, {"shop.buy_title"});
        txt_title->text->color = {1, 1, 0, 1};
        strings::say(*txt_info, {"shop.buy_total"});
    } else if (type == SELL) {
        strings::say(*txt_title, {"shop.sell_title"});
        txt_title->text->color = {0, 1, 0, 1};
        strings::say(*txt_info, {"shop.sell_total"});
    }
    if (type == BUY || type == SELL) {
        Node* labels[] = {txt_add0, txt_add1, txt_sub0, txt_sub1};
        int steps[] = {step(0), step(1), -step(0), -step(1)};
        for (int k = 0; k < 4; ++k) {
            std::string number = std::to_string(steps[k]);
            labels[k]->text->str = steps[k] > 0 ? "+" + number : number;
        }
    }
    dealUI();
}

int UI_BuySell::step(int index) const {
    static constexpr int STEPS[2][2] = {{1, 10}, {10, 100}};
    if (index < 0 || index > 1 || (type_state != BUY && type_state != SELL)) return 0;
    return STEPS[type_state][index];
}

int64_t UI_BuySell::total() const {
    CellRow price = type_state == SELL ? cells::shop::sell : cells::shop::buy;
    return static_cast<int64_t>(get_good_num) * App::shop_data.cellInt(price, good_index);
}

void UI_BuySell::dealUI() {
    get_price = asBalance(total());
    txt_price->text->str = std::to_string(get_price);
    txt_get_num->text->str = std::to_string(get_good_num);
}

void UI_BuySell::btnAdd(int index) {
    if (step(index) == 0) return;
    get_good_num = saturatingAdd(get_good_num, step(index));
    if (type_state == SELL && get_good_num >= stock()) get_good_num = stock();
    dealUI();
}

void UI_BuySell::btnSub(int index) {
    if (step(index) == 0) return;
    get_good_num = std::max(get_good_num - step(index), 0);
    dealUI();
}

void UI_BuySell::btnOK() {
    if (type_state == BUY) {
        // A total beyond any balance is as short as a balance below it.
        if (App::total_gold < total()) {
            App::makeMoney(0);
            return;
        }
        App::addMoney(0, -asBalance(total()));
        App::addItem(good_index - 1, get_good_num);
    } else if (type_state == SELL) {
        App::addMoney(0, asBalance(total()));
        App::addItem(good_index - 1, -get_good_num);
    }
    btnClose();
}

void UI_BuySell::btnClose() {
    App::share()->ui_ready->need<UI_Ready>().dealUI();
    node().setShown(false);
}

#include "game/shop/ready_screen.hpp"
#include "game/core/ui_kit.hpp"
#include "game/shop/img_shop.hpp"
#include "game/shop/ui_buy_sell.hpp"
#include "game/shop/ui_ready.hpp"

// The ready screen: balances and the mode toggle on top, the shop cards in a scrolling list,
// the hangar and fight buttons at the bottom. Then the buy/sell dialog over it.

static constexpr int SHOP_CARDS = 7;

static Node& buildCard(Node& content, int index) {
    // Tall enough for a name over three lines of description at the readable size, the seven
    // filling the room between the title and the bottom buttons.
    Node& card = kit::image(content, "img_shop" + std::to_string(index), "ui/card",
                            {0, 348.f - 120.f * index}, {540, 114});
    ImgShop& shop = card.add<ImgShop>();
    shop.shop_index = index;
    shop.img_icon = &kit::image(card, "img_icon", "menu/icon_powerup", {-205, 6});
    shop.txt_num = &kit::text(card, "txt_num", "", {-205, -40}, 22, kit::WHITE, {100, 28});
    shop.txt_level = &kit::text(card, "txt_level", "", {-205, -40}, 22, kit::CYAN, {100, 28});
    shop.txt_name = &kit::text(card, "txt_name", "", {-20, 36}, 26, kit::GOLD, {260, 32});
    shop.txt_name->text->align = TextAlign::Left;
    shop.txt_info = &kit::text(card, "txt_info", "", {-20, -17}, 20, kit::DIM_TEXT, {260, 74});
    shop.txt_info->text->align = TextAlign::Left;
    Node& money = kit::group(card, "img_money", {185, 28});
    kit::image(money, "icon", "menu/gold_icon_shop", {-40, 0}, {30, 30});
    shop.txt_money = &kit::text(money, "txt_money", "", {20, 0}, 22, kit::GOLD, {100, 30});
    shop.img_money = &money;
    shop.btn_press = &kit::button(
        card, "btn_press", "plane/btn_buy_role", {185, -18}, [&shop] { shop.btnPress(); },
        Say{"common.buy"}, {140, 56}, 26);
    kit::placeLabel(*shop.btn_press, {0, 2}, {120, 44});
    shop.img_max = &kit::image(card, "img_max", "ui/max_mark", {185, 0});
    return card;
}

Node& buildReadyScreen(Node& root) {
    Node& s = kit::screen(root, "ui_ready");
    UI_Ready& c = s.add<UI_Ready>();
    kit::button(
        s, "btn_back", "ui/btn_back", kit::BACK_AT, [&c] { c.btnBack(); }, {}, kit::BACK_SIZE);
    c.txt_gold = kit::currency(s, "gold", 0, kit::GOLD_BAR, [&c] { c.btnMoney(0); }).find("txt");
    c.txt_diamond =
        kit::currency(s, "diamond", 1, kit::DIAMOND_BAR, [&c] { c.btnMoney(1); }).find("txt");
    kit::text(s, "title", Say{"ready.title"}, {-120, 452}, 34, kit::TITLE, {300, 44});
    c.btn_buy = &kit::button(
        s, "btn_buy", "menu/btn_item_sell", {220, 452}, [&c] { c.btnBuySell(); }, Say{"shop.sell"},
        {}, 26);
    // The swap arrows fill the toggle's left.
    kit::placeLabel(*c.btn_buy, {13, 3}, {100, 40});

    Node& view = kit::group(s, "shop_view", {0, 20});
    view.size = {560, 760};
    c.shop_content = &kit::group(view, "shop_content");
    for (int i = 0; i < SHOP_CARDS; ++i) c.img_shop.push_back(&buildCard(*c.shop_content, i));

    kit::button(s, "btn_plane", "ui/btn_blue", {-200, -460}, [&c] { c.btnPlane(); },
                Say{"common.hangar"}, {180, 76});
    kit::button(
        s, "btn_fight", "ui/btn_yellow", {90, -460}, [&c] { c.btnFight(); }, Say{"ready.fight"},
        {300, 96}, 40);
    // Over the last card while the flight waits: the cards fill the room above the buttons.
    c.txt_arriving = &kit::waitLine(s, "txt_arriving", {0, -386});
    return s;
}

Node& buildBuySellDialog(Node& root) {
    Node& s = kit::screen(root, "ui_buy_sell");
    UI_BuySell& c = s.add<UI_BuySell>();
    kit::veil(s);
    kit::image(s, "panel", "ui/panel", {0, 0}, {520, 600});
    c.txt_title = &kit::text(s, "txt_title", "", {0, 250}, 38);
    c.img_icon = &kit::image(s, "img_icon", "menu/icon_item0", {-150, 130}, {120, 120});
    c.txt_name = &kit::text(s, "txt_name", "", {60, 155}, 30, kit::GOLD, {260, 40});
    c.txt_num = &kit::text(s, "txt_num", "", {60, 105}, 24, kit::DIM_TEXT, {260, 34});

    struct Step {
        const char* button;
        const char* label;
        Node* UI_BuySell::*field;
        float x;
        bool add;
        int index;
    };
    const Step steps[] = {{"btn_sub1", "txt_sub1", &UI_BuySell::txt_sub1, -190, false, 1},
                          {"btn_sub0", "txt_sub0", &UI_BuySell::txt_sub0, -100, false, 0},
                          {"btn_add0", "txt_add0", &UI_BuySell::txt_add0, 100, true, 0},
                          {"btn_add1", "txt_add1", &UI_BuySell::txt_add1, 190, true, 1}};
    for (const Step& st : steps) {
        Node& b = kit::button(s, st.button, st.add ? "ui/btn_green" : "ui/btn_red", {st.x, 0},
                              [&c, st] { st.add ? c.btnAdd(st.index) : c.btnSub(st.index); }, {},
                              {84, 64});
        c.*st.field = &kit::text(b, st.label, "", {0, 0}, 26, kit::WHITE, {84, 40});
    }
    c.txt_get_num = &kit::text(s, "txt_get_num", "0", {0, 0}, 34, kit::WHITE, {100, 44});

    c.txt_info = &kit::text(s, "txt_info", "", {-70, -90}, 28, kit::DIM_TEXT, {200, 40});
    kit::image(s, "price_icon", "menu/gold_icon_shop", {40, -90});
    c.txt_price = &kit::text(s, "txt_price", "0", {130, -90}, 30, kit::GOLD, {140, 40});
    kit::button(s, "btn_ok", "ui/btn_yellow", {0, -210}, [&c] { c.btnOK(); }, Say{"common.ok"},
                {220, 80});
    kit::button(s, "btn_close", "ui/btn_close", {230, 270}, [&c] { c.btnClose(); });
    return s;
}

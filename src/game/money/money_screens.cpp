#include "game/money/money_screens.hpp"
#include "game/core/ui_kit.hpp"
#include "game/money/ui_diamond.hpp"
#include "game/money/ui_free_box.hpp"
#include "game/money/ui_gold.hpp"

Node& buildGoldShop(Node& root) {
    Node& s = kit::screen(root, "ui_gold");
    UI_Gold& c = s.add<UI_Gold>();
    kit::veil(s);
    kit::image(s, "panel", "ui/panel", {0, 0}, {560, 760});
    kit::text(s, "title", Say{"money.gold_shop"}, {0, 320}, 40, kit::TITLE);
    for (int i = 0; i < 3; ++i) {
        Node& card = kit::image(s, "offer" + std::to_string(i), "ui/card", {0, 170.f - i * 190.f},
                                {500, 170});
        kit::image(card, "icon", "ui/icon_gold", {-180, 10}, {72 + 12.f * i, 72 + 12.f * i});
        c.txt_good[i] = &kit::text(card, "txt_good", "", {-40, 30}, 34, kit::GOLD, {240, 50});
        Node& buy = kit::button(card, "btn_buy", "ui/btn_blue", {150, -20},
                                [&c, i] { c.btnPress(i); }, {}, {170, 70});
        kit::image(buy, "icon", "ui/icon_diamond", {-45, 0}, {36, 36});
        c.txt_diamond[i] = &kit::text(buy, "txt_diamond", "", {15, 0}, 28, kit::WHITE, {100, 40});
    }
    kit::button(s, "btn_close", "ui/btn_close", {250, 350}, [&c] { c.btnClose(); });
    return s;
}

Node& buildDiamondScreen(Node& root) {
    Node& s = kit::screen(root, "ui_diamond");
    UI_Diamond& c = s.add<UI_Diamond>();
    kit::veil(s);
    kit::image(s, "panel", "ui/panel", {0, 0}, {560, 760});
    kit::text(s, "title", Say{"money.free_diamonds"}, {0, 320}, 40, kit::TITLE);
    kit::text(s, "hint", Say{"money.diamond_hint"}, {0, 260}, 26, kit::DIM_TEXT, {480, 40});
    for (int t = 0; t < 4; ++t) {
        float x = (t % 2) * 240.f - 120.f, y = 120.f - (t / 2) * 210.f;
        Node& tier =
            kit::image(s, "img_diamond" + std::to_string(t), "ui/card", {x, y}, {220, 190});
        kit::image(tier, "icon", "ui/icon_diamond", {0, 35}, {60 + 8.f * t, 60 + 8.f * t});
        kit::text(tier, "txt0", "", {0, -30}, 32, kit::CYAN, {200, 40});
        kit::text(tier, "txt1", "", {0, -70}, 24, kit::DIM_TEXT, {200, 34});
        c.img_diamond[t] = &tier;
    }
    c.btn_free = &kit::button(s, "btn_free", "ui/btn_green", {0, -250}, [&c] { c.btnFree(); },
                              Say{"common.watch_video"}, {260, 84});
    kit::image(*c.btn_free, "badge", "ui/video_badge", {-150, 30});
    c.txt_count = &kit::text(s, "txt_count", "", {0, -330}, 26);
    kit::button(s, "btn_close", "ui/btn_close", {250, 350}, [&c] { c.btnClose(); });
    return s;
}

Node& buildFreeBox(Node& root) {
    Node& s = kit::screen(root, "ui_free_box");
    UI_FreeBox& c = s.add<UI_FreeBox>();
    kit::veil(s, 0.7f);
    kit::image(s, "panel", "ui/panel", {0, 0}, {540, 640});
    kit::text(s, "title", Say{"money.free_box"}, {0, 260}, 40, kit::TITLE);
    kit::image(s, "chest", "item/box", {0, 110}, {200, 175});
    kit::image(s, "icon", "ui/icon_gold", {-70, -40});
    c.txt_gold = &kit::text(s, "txt_gold", "", {30, -40}, 48, kit::GOLD, {200, 60});
    c.txt_today = &kit::text(s, "txt_today", "", {0, -110}, 26, kit::CYAN);
    c.txt_bihzong = &kit::text(s, "txt_bihzong", "", {0, -150}, 26, kit::GOLD);
    c.txt_count = &kit::text(s, "txt_count", "", {0, 200}, 24, kit::DIM_TEXT);
    kit::button(s, "btn_get", "ui/btn_yellow", {0, -240}, [&c] { c.btnGet(); }, Say{"common.claim"},
                {220, 80});
    return s;
}

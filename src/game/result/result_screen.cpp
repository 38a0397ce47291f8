#include "game/result/result_screen.hpp"
#include "game/core/sound_mix.hpp"
#include "game/core/ui_kit.hpp"
#include "game/result/result_moment.hpp"
#include "game/result/ui_result.hpp"
#include "game/result/ui_result_box.hpp"

#include <string>
#include <tuple>

// The coins that fly to the gold counter at most.
static constexpr int COINS = 8;

Node& buildResultScreen(Node& root) {
    Node& s = kit::screen(root, "ui_result");
    UI_Result& c = s.add<UI_Result>();
    auto press = [&c](int i) { return [&c, i] { c.btnResult(i); }; };

    kit::veil(s, 0.5f);
    ResultMoment& moment = s.add<ResultMoment>();
    moment.title = &kit::image(s, "title", "ui/result_title", {0, 450});
    c.img_plane = &kit::image(s, "img_plane", "plane/role_big0_0", {0, 210}, {280, 280});
    moment.sheet = {
        &kit::image(s, "panel", "ui/panel", {0, -110}, {540, 330}),
        &kit::text(s, "lbl_distance", Say{"result.distance"}, {-120, 0}, 28, kit::DIM_TEXT,
                   {200, 40}),
        c.txt_distance = &kit::text(s, "txt_distance", "0", {120, 0}, 34, kit::WHITE, {240, 44}),
        moment.gold_from = &kit::image(s, "gold_icon", "ui/icon_gold", {-120, -60}),
        c.txt_gold = &kit::text(s, "txt_gold", "0", {120, -60}, 34, kit::GOLD, {240, 44}),
        c.txt_double = &kit::text(s, "txt_double", "", {0, -110}, 24, kit::GOLD, {400, 34}),
        c.txt_best = &kit::text(s, "txt_best", "", {0, -160}, 26, kit::CYAN, {480, 36}),
        &kit::image(s, "box_icon", "ui/box_counter", {-60, -230}),
        c.txt_box = &kit::text(s, "txt_box", "0 / 9", {40, -230}, 28, kit::WHITE, {140, 40}),
    };
    moment.sheet.front()->image->slice = 30;
    moment.txt_distance = c.txt_distance;
    moment.txt_gold = c.txt_gold;
    moment.counter = &kit::currency(s, "gold", 0, kit::GOLD_BAR, nullptr);

    c.efx_box = &kit::group(s, "efx_box", {0, 150});
    c.extraction_box = &kit::image(*c.efx_box, "extraction_box", "item/box", {0, 0}, {240, 210});
    c.extraction_box->animator = std::make_unique<Animator>();

    c.img_new_best = &kit::image(s, "img_new_best", "ui/new_best", {0, 80});
    kit::text(*c.img_new_best, "txt", Say{"result.new_best"}, {0, 4}, 32, kit::WHITE, {400, 44});
    moment.flash = &kit::image(*c.img_new_best, "flash", "ui/ring", {0, 0}, {160, 160});
    moment.flash->setShown(false);
    moment.banner = c.img_new_best;
    c.as_new_best =
        &attachSound(*c.img_new_best, "as_new_best", "new_best", SoundCategory::Interface);
    moment.stamp = c.as_new_best;
    c.img_new_best->setShown(false);

    // Clear of the bottom edge, where a phone keeps its home indicator, between the two exits.
    c.btn_watch = &kit::button(
        s, "btn_watch", "ui/btn_blue", {0, -450}, [&c] { c.btnWatch(); }, Say{"result.watch"},
        {160, 76}, 26);
    c.btn_watch->setShown(false);

    moment.buttons = {
        &kit::button(s, "btn_again", "ui/btn_green", {0, -340}, press(0), Say{"result.again"},
                     {260, 84}),
        &kit::button(s, "btn_hangar", "ui/btn_blue", {-190, -450}, press(1), Say{"common.hangar"},
                     {180, 76}),
        &kit::button(s, "btn_menu", "ui/btn_yellow", {190, -450}, press(2), Say{"result.menu"},
                     {180, 76}),
        c.btn_watch,
    };
    for (int i = 0; i < COINS; ++i) {
        Node& coin = kit::image(s, "coin" + std::to_string(i), "ui/icon_gold", {}, {44, 44});
        coin.setShown(false);
        moment.coins.push_back(&coin);
    }
    for (auto [source, name, clip] : {std::tuple{&moment.tick, "as_count_tick", "count_tick"},
                                      std::tuple{&moment.coin, "as_coin_land", "get_coin"}}) {
        *source = &attachSound(kit::group(s, name), name, clip, SoundCategory::Interface);
    }
    // Over everything while the results arrive: a tap there jumps to the end.
    moment.skip_area = &kit::group(s, "skip");
    moment.skip_area->size = {DESIGN_W, DESIGN_H};
    moment.skip_area->pointer = std::make_unique<PointerArea>();
    moment.skip_area->pointer->on_down = [&moment] { moment.skip(); };
    moment.skip_area->setShown(false);
    c.moment = &moment;
    s.setShown(false);
    return s;
}

Node& buildResultBoxPanel(Node& root) {
    Node& s = kit::screen(root, "ui_result_box");
    UI_ResultBox& c = s.add<UI_ResultBox>();
    kit::veil(s, 0.7f);
    // The soul cards stand on a grid of rows 270, 90 and -90: the panel holds the header above
    // the top row and the claim button below the bottom one.
    kit::image(s, "panel", "ui/result_box_panel", {0, 90});
    kit::text(s, "title", Say{"result.glory_title"}, {0, 455}, 40, kit::TITLE);
    kit::button(s, "btn_get", "ui/btn_yellow", {0, -250}, [&c] { c.btnGet(); }, Say{"common.claim"},
                {220, 80});
    s.setShown(false);
    return s;
}

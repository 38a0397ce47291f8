#include "game/money/ui_free_box.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"

void UI_FreeBox::init() {
    Engine& eng = Engine::get();
    const Table& all = App::all_data;
    int gold = eng.random.range(all.cellInt(cells::all::free_box_gold_min),
                                all.cellInt(cells::all::free_box_gold_max) + 1);
    if (App::free_gold_baoji_count == 0) {
        App::free_gold_baoji_count =
            eng.random.range(all.cellInt(cells::all::free_box_jackpot_draw_min),
                             all.cellInt(cells::all::free_box_jackpot_draw_max) + 1);
        eng.prefs.setInt("free_gold_baoji_count", App::free_gold_baoji_count);
    }
    strings::say(*txt_count, {"money.box_opened", {std::to_string(App::free_gold_count1)}});
    if (App::free_gold_count1 == App::free_gold_baoji_count) {
        txt_today->setShown(false);
        txt_bihzong->setShown(false);
        gold = all.cellInt(cells::all::free_box_jackpot_gold);
    } else {
        txt_today->setShown(true);
        txt_bihzong->setShown(true);
        strings::say(*txt_today,
                     {"money.box_jackpot_draw", {std::to_string(App::free_gold_baoji_count)}});
        strings::say(*txt_bihzong,
                     {"money.box_jackpot_gold",
                      {std::to_string(all.cellInt(cells::all::free_box_jackpot_gold))}});
    }
    txt_gold->text->str = std::to_string(gold);
    App::addMoney(0, gold);
}

void UI_FreeBox::btnGet() {
    node().setShown(false);
}

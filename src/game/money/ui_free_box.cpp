#include "game/money/ui_free_box.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"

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
    txt_count->text->str = "今日已开奖: " + std::to_string(App::free_gold_count1);
    if (App::free_gold_count1 == App::free_gold_baoji_count) {
        txt_today->setShown(false);
        txt_bihzong->setShown(false);
        gold = all.cellInt(cells::all::free_box_jackpot_gold);
    } else {
        txt_today->setShown(true);
        txt_bihzong->setShown(true);
        txt_today->text->str = "今日第" + std::to_string(App::free_gold_baoji_count) + "次开奖";
        txt_bihzong->text->str =
            "必中 " + std::to_string(all.cellInt(cells::all::free_box_jackpot_gold)) + " 金币";
    }
    txt_gold->text->str = std::to_string(gold);
    App::addMoney(0, gold);
}

void UI_FreeBox::btnGet() {
    node().setShown(false);
}

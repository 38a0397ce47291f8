#include "game/money/ui_diamond.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/money/ui_gold.hpp"

void UI_Diamond::dealUI() {
    for (int t = 0; t < 4; ++t) {
        const Table& tiers = App::diamond_data;
        img_diamond[t]->child("txt0").text->str =
            std::to_string(tiers.cellInt(cells::diamond::diamonds, t));
        img_diamond[t]->child("txt1").text->str =
            std::to_string(tiers.cellInt(cells::diamond::weight, t)) + "%";
    }
    if (App::free_diamond_count > VIDEOS_PER_DAY - 1) {
        btn_free->setShown(false);
        strings::say(*txt_count, {"common.used_up_today"});
    } else {
        btn_free->setShown(true);
        strings::say(*txt_count, {"money.diamonds_left",
                                  {std::to_string(VIDEOS_PER_DAY - App::free_diamond_count)}});
    }
}

void UI_Diamond::btnFree() {
    App::ShowRewardVideo(3);
}

void UI_Diamond::getFreeDiamond() {
    App::free_diamond_count += 1;
    Engine::get().prefs.setInt("free_diamond_count", App::free_diamond_count);
    dealUI();
    std::vector<int> tiers;
    for (int t = 0; t < 4; ++t)
        for (int w = App::diamond_data.cellInt(cells::diamond::weight, t); w > 0; --w)
            tiers.push_back(t);
    // With every weight at 0 there is nothing to draw: the video pays nothing.
    if (tiers.empty()) return;
    int amount =
        App::diamond_data.cellInt(cells::diamond::diamonds, App::RandomSortList(tiers).front());
    App::addMoney(1, amount);
    App::makeTS(strings::text("money.got_diamonds", {std::to_string(amount)}));
    refreshScreenBalances();
}

void UI_Diamond::btnClose() {
    node().setShown(false);
}

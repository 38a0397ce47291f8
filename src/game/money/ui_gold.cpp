#include "game/money/ui_gold.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"

void refreshScreenBalances() {
    App::screen(ScreenId::ui_plane).dealMoney();
    App::screen(ScreenId::ui_ready).dealMoney();
}

void UI_Gold::dealUI() {
    for (int i = 0; i < 3; ++i) {
        std::string gold = std::to_string(t_get_gold[i]);
        txt_good[i]->text->str = "x" + gold;
        txt_diamond[i]->text->str = std::to_string(t_need_dia[i]);
    }
}

void UI_Gold::btnPress(int index) {
    if (index < 0 || index > 2) return;
    if (App::total_diamond < t_need_dia[index]) {
        node().setShown(false);
        App::makeMoney(1);
        return;
    }
    App::addMoney(1, -t_need_dia[index]);
    App::addMoney(0, t_get_gold[index]);
    App::makeTS(strings::text("common.got_gold", {std::to_string(t_get_gold[index])}));
    refreshScreenBalances();
}

void UI_Gold::btnClose() {
    node().setShown(false);
}

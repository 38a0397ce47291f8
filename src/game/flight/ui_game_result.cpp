#include <algorithm>
#include <climits>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/ui_game.hpp"

void UI_Game::dealResult() {
    Engine& eng = Engine::get();
    App::item_has_num[0] = saturatingAdd(App::item_has_num[0], game_item1_num);
    eng.prefs.setInt("item_has_num0", App::item_has_num[0]);
    App::item_has_num[1] = saturatingAdd(App::item_has_num[1], game_item2_num);
    eng.prefs.setInt("item_has_num1", App::item_has_num[1]);
    App::result_distance = role_move_distance;
    // Wide arithmetic, so that a huge haul saturates instead of wrapping negative.
    long long gold = game_get_gold;
    long long paid =
        gold * (100 + App::getPlaneData(App::plane_index, cells::plane::gold_bonus)) / 100;
    if (App::jsy_add_gold > 0) paid += App::jsy_add_gold * gold / 100;
    App::result_gold = static_cast<int>(std::clamp<long long>(paid, INT_MIN, INT_MAX));
    App* app = App::share();
    App::open(ScreenId::ui_result);
    node().setShown(false);
    if (as_game[sound_index]) as_game[sound_index]->stop();
    playSound(app->as_menu);
    eng.prefs.backup();  // the flight is paid: this is the copy a damaged store falls back to
}

#include "automation/flight_scenario.hpp"

#include <algorithm>
#include <string>

#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"
#include "host/host.hpp"

static_assert(std::tuple_size_v<decltype(Loadout::pilot_stars)> == App::JSY_NUM);
static_assert(std::tuple_size_v<decltype(Loadout::items)> == App::ITEM_NUM);

void runFrames(Host& host, int n) {
    for (int i = 0; i < n; ++i) host.frame(Host::FRAME);
}

bool tapButton(Host& host, const Node* button) {
    Input& input = host.engine().input;
    auto p = input.tapPoint(button);
    if (!p) return false;
    input.queue(Input::Phase::Down, *p);
    input.queue(Input::Phase::Up, *p);
    runFrames(host, 2);
    return true;
}

std::optional<std::vector<std::pair<std::string, int>>> FlightScenario::storeValues() const {
    std::vector<std::pair<std::string, int>> values;
    if (sound_off) values.emplace_back("is_sound", 0);
    if (!loadout) return values;
    const Loadout& l = *loadout;
    if (l.level < 0) return std::nullopt;
    auto key = [](const char* k, int i) { return std::string(k) + std::to_string(i); };
    values.emplace_back(key("plane_open", l.plane), 1);
    values.emplace_back(key("plane_level", l.plane), l.level);
    values.emplace_back("plane_index", l.plane);
    // Enough seats for every pilot of the loadout (three are always open).
    int wanted = 0;
    for (int st : l.pilot_stars) wanted += st > 0;
    for (int i = 3; i < std::min(wanted, App::JSY_NUM); ++i)
        values.emplace_back(key("jsy_place_open", i), 1);
    int seats = std::max(3, wanted), seated = 0;
    for (int i = 0; i < App::JSY_NUM; ++i) {
        int st = std::clamp(l.pilot_stars[i], 0, App::JSY_MAX_STAR);
        values.emplace_back(key("jsy_star", i), st);
        values.emplace_back(key("jsy_open", i), st > 0);
        bool fight = st > 0 && seated < seats;
        seated += fight;
        values.emplace_back(key("jsy_fight", i), fight);
    }
    for (int i = 0; i < App::ITEM_NUM; ++i) values.emplace_back(key("item_has_num", i), l.items[i]);
    return values;
}

bool FlightScenario::start(Host& host) const {
    FlightScenario known = *this;
    // The plane's top level is in the tables, known once they have loaded.
    if (loadout && loadout->level < 0) {
        runToMenu(host);
        known.loadout->level = App::getPlaneData(loadout->plane, cells::plane::level_cap) - 1;
    }
    auto values = *known.storeValues();
    if (!values.empty() && values != host.preset()) {
        for (auto& [key, value] : values) host.engine().prefs.setInt(key, value);
        host.relaunch();
    }
    runToMenu(host);
    App* app = App::share();
    if (challenge)
        return tapButton(host, app->ui_menu->find("btn_challenge")) &&
               tapButton(host, app->ui_challenge->find("btn_fly")) && UI_Game::share() &&
               app->ui_game->shown();
    return tapButton(host, app->ui_menu->find("btn_start")) &&
           tapButton(host, app->ui_ready->find("btn_fight")) && UI_Game::share() &&
           app->ui_game->shown();
}

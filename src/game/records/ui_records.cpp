#include "game/records/ui_records.hpp"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/art_wait.hpp"
#include "game/core/strings.hpp"

// Minutes and seconds after a larger unit take two digits.
static std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string formatFlightTime(int seconds) {
    int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return strings::text("records.time_h", {std::to_string(h), twoDigits(m), twoDigits(s)});
    if (m > 0) return strings::text("records.time_m", {std::to_string(m), twoDigits(s)});
    return strings::text("records.time_s", {std::to_string(s)});
}

void UI_Records::open() {
    if (std::optional<int> share = ArtWait::share())
        return App::makeTS(strings::text("common.planes_arriving", {std::to_string(*share)}));
    App::open(ScreenId::ui_records);
}

void UI_Records::init() {
    Records r = Records::load(Engine::get().prefs);
    txt_flights->text->str = std::to_string(r.flights);
    txt_distance->text->str = strings::metres(r.distance);
    txt_seconds->text->str = formatFlightTime(r.seconds);
    txt_kills->text->str = std::to_string(r.kills);
    txt_bosses->text->str = std::to_string(r.bosses);
    txt_best_gold->text->str = std::to_string(r.best_gold);
    for (int p = 0; p < Records::PLANES; ++p) {
        txt_best[p]->text->str = r.best[p] > 0 ? strings::metres(r.best[p]) : "--";
        bool kept = has_best_flight && has_best_flight(p);
        btn_watch[p]->setShown(kept);
        btn_save[p]->setShown(kept && save_best_flight);
    }
    btn_open->setShown(open_replay || pick_replay);
}

void UI_Records::btnClose() {
    node().setShown(false);
}

void UI_Records::btnWatch(int plane) {
    if (watch_best_flight) watch_best_flight(plane);
}

void UI_Records::btnSave(int plane) {
    if (save_best_flight) save_best_flight(plane);
}

void UI_Records::btnOpen() {
    if (pick_replay)
        pick_replay();
    else if (open_replay)
        open_replay();
}

#include "game/records/ui_records.hpp"

#include <cstdio>
#include <string>

#include "engine/engine.hpp"

std::string formatFlightTime(int seconds) {
    int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char buf[48];
    if (h > 0)
        std::snprintf(buf, sizeof buf, "%d小时%02d分%02d秒", h, m, s);
    else if (m > 0)
        std::snprintf(buf, sizeof buf, "%d分%02d秒", m, s);
    else
        std::snprintf(buf, sizeof buf, "%d秒", s);
    return buf;
}

void UI_Records::init() {
    Records r = Records::load(Engine::get().prefs);
    txt_flights->text->str = std::to_string(r.flights);
    txt_distance->text->str = std::to_string(r.distance) + "米";
    txt_seconds->text->str = formatFlightTime(r.seconds);
    txt_kills->text->str = std::to_string(r.kills);
    txt_bosses->text->str = std::to_string(r.bosses);
    txt_best_gold->text->str = std::to_string(r.best_gold);
    for (int p = 0; p < Records::PLANES; ++p) {
        txt_best[p]->text->str = r.best[p] > 0 ? std::to_string(r.best[p]) + "米" : "--";
        btn_watch[p]->setShown(has_best_flight && has_best_flight(p));
    }
}

void UI_Records::btnClose() {
    node().setShown(false);
}

void UI_Records::btnWatch(int plane) {
    if (watch_best_flight) watch_best_flight(plane);
}

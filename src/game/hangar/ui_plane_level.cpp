#include <cstdint>

#include "engine/loop/engine.hpp"
#include "game/hangar/ui_plane.hpp"

// Level-ups of the plane on display: one step, or a batch of up to ten, one per fixed step.
void UI_Plane::btnUp(int index) {
    if (index == 0) makePlaneUP();
    if (index != 1) return;
    uping->setShown(true);
    up_state = 1;
    up_auto_count = 0;
    counter_up = 0;
}

void UI_Plane::stopBatch() {
    up_state = 0;
    uping->setShown(false);
}

void UI_Plane::makePlaneUP() {
    int s = App::select_index_plane;
    int base = shownRow(cells::plane::levelup_cost);
    int kind = shownRow(cells::plane::levelup_currency);
    int shown_level = App::plane_level.at(s) + 1;
    if (shown_level >= shownRow(cells::plane::level_cap)) {
        stopBatch();
        return;
    }
    if (kind != 0 && kind != 1) return;
    int64_t cost = static_cast<int64_t>(base) * shown_level;
    int balance = kind == 0 ? App::total_gold : App::total_diamond;
    if (balance < cost) {
        stopBatch();
        App::makeMoney(kind);
        return;
    }
    App::addMoney(kind, static_cast<int>(-cost));
    App::plane_level[s] += 1;
    Engine::get().prefs.setInt("plane_level" + std::to_string(s), App::plane_level[s]);
    dealPlane();
}

void UI_Plane::fixedTick() {
    if (up_state != 1) return;
    if (up_auto_count >= BATCH_ATTEMPTS) {
        stopBatch();
        return;
    }
    counter_up += Engine::get().time.fixed_delta;
    if (counter_up < BATCH_STEP_SECONDS) return;
    counter_up = 0;
    makePlaneUP();
    up_auto_count += 1;
}

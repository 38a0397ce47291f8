#include "game/flight/sp_ys.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"
#include "game/records/flight_tally.hpp"

// The meteor fall time's distance band: up to 5000, 5001 to 10000, ... from 20001 on.
static int fallBand(int distance) {
    if (distance <= 5000) return 0;
    if (distance <= 10000) return 1;
    if (distance <= 15000) return 2;
    if (distance <= 20000) return 3;
    return 4;
}

void SpYS::init() {
    float seconds =
        App::all_data.cellFloat(cells::all::meteor_fall, fallBand(UI_Game::role_move_distance));
    NodeHandle self = node().handle();
    Engine::get().tweens.moveY(node(), FALL_END, seconds).onComplete([self] {
        if (Node* n = self.get()) n->need<SpYS>().moveOver();
    });
}

void SpYS::moveOver() {
    UI_Game::ys_state = false;
    if (UI_Game::dead_state == 0) ++FlightTally::current().meteors;
    Engine::get().scene.destroy(node());
}

#include "game/flight/map_layer.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/options.hpp"
#include "game/flight/ui_game.hpp"

MapLayer::MapLayer() : lastTime(Engine::get().time.real_time) {}

// The countdown runs at time scale 0, so the shake is counted in frames, not fixed steps.
void MapLayer::frameTick() {
    if (UI_Game::dead_state == 1 && !options::get().reduce_flash) {
        ++map_move_index;
        node().pos = {offx[(map_move_index / 2) % 2], 0, 0};
    } else {
        holdStill();
    }
    lastTime = Engine::get().time.real_time;
}

// A sprint does not shake the map: the frame tick would put it back before any frame is drawn.
void MapLayer::fixedTick() {
    if (!UI_Game::super_state) holdStill();
}

void MapLayer::holdStill() {
    map_move_index = 0;
    if (node().pos.x != 0) node().pos = {0, 0, 0};
}

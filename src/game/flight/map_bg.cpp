#include "game/flight/map_bg.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"

void MapBg::init() {
    map_offy = 0;
    node().pos = {0, 0, 0};
}

// A step's move is a tween that ends well within the next frame, so the strip glides between
// fixed steps instead of jumping.
void MapBg::fixedTick() {
    Engine::get().tweens.moveY(node(), node().pos.y - App::map_move_speed, 0.01f);
}

#include "game/flight/press.hpp"

#include "engine/loop/engine.hpp"
#include "game/flight/ui_game.hpp"

void Press::onEnable() {
    PointerArea& area = *node().pointer;
    area.on_down = [this] { pointerDown(); };
    area.on_up = [this] { pointerUp(); };
    area.on_exit = [this] { pointerUp(); };
}

void Press::pointerDown() {
    UI_Game::pressBtn = true;
    if (UI_Game* game = UI_Game::share()) game->start_press_pos = Engine::get().input.position();
}

void Press::pointerUp() {
    UI_Game::pressBtn = false;
}

#include "game/flight/sp_item.hpp"

#include "engine/loop/engine.hpp"
#include "game/flight/ui_game.hpp"

void SpItem::init() {
    in_xxx = 0;
}

void SpItem::fixedTick() {
    if (in_xxx != 1) return;
    UI_Game* game = UI_Game::share();
    if (!game || !game->sp_role) return;
    // A fresh short tween every step keeps the pickup chasing a plane that moves.
    Engine::get().tweens.moveLocal(node(), game->sp_role->pos, 0.1f);
}

void SpItem::onTrigger(Node& other) {
    Engine& eng = Engine::get();
    if (other.tag == "side") {
        eng.tweens.kill(node());
        eng.scene.destroy(node());
    } else if (other.tag == "role") {
        if (UI_Game* game = UI_Game::share()) game->addEat(item_index, node().pos.x, node().pos.y);
        eng.tweens.kill(node());
        eng.scene.destroy(node());
    } else if (other.tag == "role_wide") {
        in_xxx = 1;
    }
}

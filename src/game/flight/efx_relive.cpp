#include "game/flight/efx_relive.hpp"

#include "engine/loop/engine.hpp"
#include "game/flight/ui_game.hpp"

void EfxRelive::init() {
    sp_efx->animator->play("relive", false);
    sp_efx->animator->subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void EfxRelive::EventHandler(const std::string&) {
    if (UI_Game* game = UI_Game::share()) game->planeRelive();
    Engine::get().scene.destroy(node());
}

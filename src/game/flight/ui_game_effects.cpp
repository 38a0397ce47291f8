#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/options.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/efx_relive.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/ui_game.hpp"

void UI_Game::addHit(float mx, float my) {
    spawnEfx("pre/efx_hit", enemy_layer, {mx, my, 0}, "hit");
}

void UI_Game::addEfx_item(const std::string& t_str, float mx, float my) {
    spawnEfx("pre/efx_item", item_layer, {mx, my, 0}, t_str);
}

// Only the last sprint's text exists so far.
void UI_Game::addTxtEfx(int index, float mx, float my) {
    if (index == 0) spawnEfx("pre/efx_txt0", game_layer, {mx, my, 0}, "cc2");
}

void UI_Game::addScreenEfx() {
    if (sp_role) spawnEfx("pre/efx_screen", game_layer, sp_role->pos, options::flashClip("efx"));
}

void UI_Game::addEfx_relive() {
    if (sp_role && game_layer) {
        Node* efx = Engine::get().scene.instantiate("pre/efx_relive", *game_layer, sp_role->pos);
        if (efx) efx->need<EfxRelive>().init();
    }
    playSound(as_can_dead);
}

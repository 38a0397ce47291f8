#include "game/flight/shield.hpp"

#include "engine/scene/node.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"

void raiseShield(UI_Game& game, float seconds) {
    UI_Game::role_invincible_time = 0;
    UI_Game::role_is_invincible = true;
    UI_Game::role_invincible_max_time = seconds;
    if (SpRole* role = game.sp_role ? game.sp_role->get<SpRole>() : nullptr)
        if (role->efx_shield) role->efx_shield->setShown(true);
}

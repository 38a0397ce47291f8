#include "game/flight/bullet_role.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"

void BulletRole::init(int type, int level) {
    lv_index = level;
    del_hp = level + 1;
    type_index = type;
    // Plane 2's double fire hits harder, but only for bullets fired while it is on.
    if (UI_Game::double_bullet && type == App::PLANE2)
        del_hp = App::skill_data.cellInt(cells::skill::double_fire_bonus) + level + 1;
}

void BulletRole::moveOver() {
    Engine::get().scene.destroy(node());
}

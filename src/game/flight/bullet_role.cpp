#include "game/flight/bullet_role.hpp"

#include "engine/core/bad_argument.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"

void BulletRole::init(int type, int level) {
    if (level < 0 || level >= App::MAX_SHOWN_LEVEL)
        throw BadArgument("BulletRole.init: level is 0 to " +
                          std::to_string(App::MAX_SHOWN_LEVEL - 1) + ", not " +
                          std::to_string(level));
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

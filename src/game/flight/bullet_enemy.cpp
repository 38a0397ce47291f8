#include "game/flight/bullet_enemy.hpp"

#include "engine/loop/engine.hpp"

void BulletEnemy::init() {
    if (type_index == 14) del_role_hp = 1;
}

void BulletEnemy::moveOver() {
    Engine::get().scene.destroy(node());
}

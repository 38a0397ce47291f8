#pragma once

// The templates of enemies, bullets and soul icons ("pre/sp_enemy", "pre/b1_10", ...). Bullet
// templates follow the sprite catalog, so it must be loaded first.
void registerEnemyAndBulletTemplates();

#pragma once

// The templates of enemies, bullets and soul icons ("pre/sp_enemy", "pre/b1_10", ...). Bullet
// templates follow the sprite catalog, so it must be loaded first.
void registerEnemyAndBulletTemplates();

class Scene;

// The templates of pickups and pilot boxes, of meteors and their warnings, and of effects.
void registerPickupTemplates(Scene& scene);
void registerMeteorTemplates(Scene& scene);
void registerEffectTemplates(Scene& scene);
// Every template a flight spawns besides enemies and bullets: the three above.
void registerFlightTemplates();

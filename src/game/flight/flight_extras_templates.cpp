#include <string>

#include "engine/engine.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/efx_relive.hpp"
#include "game/flight/flight_kit.hpp"
#include "game/flight/game_screen.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_ys.hpp"
#include "game/flight/sp_yunshi_point.hpp"

namespace {

constexpr int ITEM_KINDS = 10;
constexpr float WARN_SIGN_Y = 280;

// The scatter force (200 to 249, applied for one fixed step) must throw a pickup up about a
// sixth of the screen before it drifts down past the plane; light bodies under weak gravity
// give that arc.
constexpr float ITEM_MASS = 0.01f;
constexpr float ITEM_INERTIA = 0.02f;
constexpr float ITEM_GRAVITY = 0.75f;

void registerItems(Scene& scene) {
    for (int k = 0; k < ITEM_KINDS; ++k) {
        scene.registerTemplate("pre/sp_item" + std::to_string(k), [k](Node& n) {
            n.tag = "item";
            n.addImage("item/item" + std::to_string(k));
            n.body = std::make_unique<RigidBody>();
            n.body->mass = ITEM_MASS;
            n.body->inertia = ITEM_INERTIA;
            n.body->gravity_scale = ITEM_GRAVITY;
            Collider& c = n.addCircleCollider(n.size.x / 2);
            c.category = hit::ITEM;
            c.mask = hit::ROLE | hit::ROLE_WIDE | hit::SIDE;
            n.add<SpItem>().item_index = k;
        });
    }
    scene.registerTemplate("pre/sp_box", [](Node& n) { n.addImage("item/box"); });
}

void registerMeteors(Scene& scene) {
    scene.registerTemplate("pre/sp_point_ys", [](Node& n) {
        n.tag = "point_ys";
        SpYunshiPoint& p = n.add<SpYunshiPoint>();
        p.img_line = &kit::image(n, "img_line", "fx/warn_line", {0, 0});
        // The sign stands below the counters and the boss's health bar, clear of both.
        p.img_ts = &kit::image(n, "img_ts", "fx/warn_sign", {0, WARN_SIGN_Y});
        p.img_ok = &kit::image(n, "img_ok", "fx/lock_mark", {0, WARN_SIGN_Y});
    });
    scene.registerTemplate("pre/sp_yunshi", [](Node& n) {
        n.tag = "yunshi";
        n.addImage("fx/meteor");
        // The rock is the lower part of the sprite; the flame trailing above it does not hit.
        Collider& c = n.addCircleCollider(48);
        c.offset = {0, -55};
        c.category = hit::YUNSHI;
        c.mask = hit::ROLE;
        n.add<SpYS>();
    });
}

template <class C>
void registerEfx(Scene& scene, const std::string& path, Vec2 size, Vec3 scale = {1, 1, 1}) {
    scene.registerTemplate(path, [size, scale](Node& n) {
        n.size = size;
        n.scale = scale;
        n.animator = std::make_unique<Animator>();
        n.add<C>().sp_efx = &n;
    });
}

void registerEffects(Scene& scene) {
    registerEfx<Efx>(scene, "pre/efx_hit", {60, 60});
    registerEfx<Efx>(scene, "pre/efx_item", {140, 140});
    registerEfx<Efx>(scene, "pre/efx_txt0", {360, 120});
    // The flash is centred on the plane and must cover the screen wherever the plane is.
    registerEfx<Efx>(scene, "pre/efx_screen", {2 * DESIGN_W, 2 * DESIGN_H});
    registerEfx<EfxRelive>(scene, "pre/efx_relive", {220, 220});
    // Eating rescales this effect to 75 for coins and 100 for sprint items, so its own size is
    // in hundredths of its drawn size.
    registerEfx<Efx>(scene, "pre/efx_eat", {1.6f, 1.6f}, {90, 90, 1});
    registerEfx<Efx>(scene, "pre/efx_bomb1", {170, 170});
    registerEfx<Efx>(scene, "pre/efx_bomb2", {260, 260});
    registerEfx<Efx>(scene, "pre/efx_bomb100", {320, 320});
}

}  // namespace

void registerFlightTemplates() {
    Scene& scene = Engine::get().scene;
    registerItems(scene);
    registerMeteors(scene);
    registerEffects(scene);
}

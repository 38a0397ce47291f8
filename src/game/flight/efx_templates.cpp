#include "game/flight/flight_templates.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/efx_relive.hpp"
#include "game/flight/hit_categories.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_ys.hpp"
#include "game/flight/sp_yunshi_point.hpp"

namespace {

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

void registerEffectTemplates(Scene& scene) {
    registerEffects(scene);
}

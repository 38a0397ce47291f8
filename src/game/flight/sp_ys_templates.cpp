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

constexpr float WARN_SIGN_Y = 280;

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

}  // namespace

void registerMeteorTemplates(Scene& scene) {
    registerMeteors(scene);
}

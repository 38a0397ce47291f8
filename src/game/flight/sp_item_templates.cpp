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

constexpr int ITEM_KINDS = 10;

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

}  // namespace

void registerPickupTemplates(Scene& scene) {
    registerItems(scene);
}

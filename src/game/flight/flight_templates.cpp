#include "game/flight/flight_templates.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/hit_categories.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/pilots/img_jsy_soul.hpp"

namespace {

void makeTrigger(Node& n, Vec2 box, const char* tag, uint32_t category, uint32_t mask) {
    n.tag = tag;
    Collider& c = n.addBoxCollider(box);
    c.category = category;
    c.mask = mask;
}

// An enemy with its shadow, body and a hit point bar above it. The special kinds keep the look
// of their kind; the shared template is redressed by SpEnemy::init, which resizes its collider.
// The boss flies over the others, and its hit points show on the flight screen's own bar: one
// above its hull would sit off the top of the screen.
void buildEnemy(Node& n, int kind) {
    SpEnemy& e = n.add<SpEnemy>();
    std::string k = kind < 0 ? "0" : std::to_string(kind);
    e.img_shadow = &kit::image(n, "img_shadow", "enemy/shadow" + k, {12, -12});
    e.img_shadow->image->color.a = 0.5f;
    e.img_enemy = &kit::image(n, "img_enemy", "enemy/enemy" + k, {0, 0});
    makeTrigger(n, e.img_enemy->size, "enemy", hit::ENEMY, hit::BULLET_ROLE | hit::ROLE);
    if (kind == BOSS_KIND) return;
    n.draw_order = -1;
    e.hp_lan = &kit::image(n, "hp_lan", "ui/hp_bar_bg", {0, e.img_enemy->size.y / 2 + 14});
    e.img_hp = &kit::image(*e.hp_lan, "img_hp", "ui/hp_bar_fill", {0, 0});
    e.img_hp->image->fill_method = FillMethod::Horizontal;
    e.hp_lan->setShown(false);
}

}  // namespace

void registerEnemyAndBulletTemplates() {
    Engine& eng = Engine::get();
    Scene& scene = eng.scene;
    scene.registerTemplate("pre/sp_enemy", [](Node& n) { buildEnemy(n, -1); });
    for (int kind = 22; kind <= 26; ++kind)
        scene.registerTemplate("pre/sp_enemy" + std::to_string(kind),
                               [kind](Node& n) { buildEnemy(n, kind); });

    scene.registerTemplate("pre/enemy_b14", [](Node& n) {
        n.add<BulletEnemy>().type_index = 14;
        Node& img = kit::image(n, "img", "fx/enemy_bullet", {0, 0});
        makeTrigger(n, img.size, "bullet_enemy", hit::BULLET_ENEMY, hit::ROLE);
    });

    // One bullet template per bullet look in the catalog: "buttle/3_20" gives "pre/b3_20".
    const std::string prefix = "buttle/";
    for (const auto& [path, entry] : eng.sprites.all()) {
        if (path.rfind(prefix, 0) != 0) continue;
        // A copy, not a capture of the binding itself, which clang before 16 refuses.
        scene.registerTemplate("pre/b" + path.substr(prefix.size()), [sprite = path](Node& n) {
            n.add<BulletRole>();
            Node& img = kit::image(n, "img", sprite, {0, 0});
            makeTrigger(n, img.size, "bullet_role", hit::BULLET_ROLE, hit::ENEMY);
        });
    }

    scene.registerTemplate("pre/img_jsy_soul", [](Node& n) {
        ImgJsySoul& s = n.add<ImgJsySoul>();
        kit::image(n, "frame", "ui/soul_card", {0, 0});
        s.img_head = &kit::image(n, "img_head", "jsy/icon_jsy1", {0, 20}, {108, 108});
        s.txt_name = &kit::text(n, "txt_name", "", {0, -58}, 20, kit::GOLD, {164, 30});
    });
}

void registerFlightTemplates() {
    Scene& scene = Engine::get().scene;
    registerPickupTemplates(scene);
    registerMeteorTemplates(scene);
    registerEffectTemplates(scene);
}

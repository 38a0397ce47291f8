#include "game/flight/sp_role.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr float BLINK_SECONDS = 1.2f;

void destroyNode(Node& n) {
    Engine& eng = Engine::get();
    eng.tweens.kill(n);
    eng.scene.destroy(n);
}

}  // namespace

void SpRole::init(int type) {
    sp_type = type;
    efx_fire->setShown(true);
    for (Node* n : {efx_plane4, efx_cc, efx_shield, img_dead}) n->setShown(false);
    in_hit_ing = false;
    in_hit_time = 0;
    if (type == App::PLANE4) {
        img_plane->setShown(false);
        efx_fire->setShown(false);
        efx_plane4->setShown(true);
        efx_plane4->animator->playDefault("normal");
    } else {
        img_plane->setShown(true);
        img_plane->image->sprite = "plane/role" + std::to_string(type) + "_0";
    }
    sp_group->group->alpha = 1;
}

void SpRole::makePlaneSkill(int index) {
    if (sp_type != App::PLANE4 || (index != 0 && index != 1)) return;
    efx_plane4->animator->playDefault(index == 1 ? "bousou_ing" : "normal");
}

void SpRole::makeCC(int index) {
    if (index < 0 || index > 2) return;
    efx_cc->setShown(true);
    Animator& anim = *efx_cc->animator;
    if (index == 2) {
        anim.play("efx_cc_ing", true);
        return;
    }
    anim.play(index == 0 ? "efx_cc_begin" : "efx_cc_end", false);
    anim.subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void SpRole::EventHandler(const std::string& type) {
    if (type == "efx_cc_begin") {
        efx_cc->animator->play("efx_cc_ing", true);
        UI_Game::share()->super_move_ex();
    } else if (type == "efx_cc_end") {
        efx_cc->setShown(false);
        if (UI_Game::dead_state > 0) UI_Game::share()->makeOver();
    }
}

void SpRole::roleBeHit() {
    in_hit_ing = true;
    in_hit_time = 0;
    Engine::get().tweens.fadeGroup(*sp_group, 0.1f, 0.2f).yoyoForever();
}

void SpRole::stopBlinkLook() {
    Engine::get().tweens.kill(*sp_group);
    sp_group->group->alpha = 1;
}

// The wreck takes the plane's place: the body and its flame go while it shows.
void SpRole::showWreck(bool wrecked) {
    img_dead->setShown(wrecked);
    bool plane4 = sp_type == App::PLANE4;
    img_plane->setShown(!wrecked && !plane4);
    efx_plane4->setShown(!wrecked && plane4);
    efx_fire->setShown(!wrecked && !plane4);
}

void SpRole::roleDead() {
    showWreck(true);
    stopBlinkLook();
}

void SpRole::roleRelive() {
    showWreck(false);
    stopBlinkLook();
}

void SpRole::fixedTick() {
    if (!in_hit_ing) return;
    in_hit_time += Engine::get().time.fixed_delta;
    if (in_hit_time >= BLINK_SECONDS) {
        in_hit_ing = false;
        in_hit_time = 0;
        stopBlinkLook();
    }
}

void SpRole::onTrigger(Node& other) {
    UI_Game* game = UI_Game::share();
    bool open = !UI_Game::before_super && !in_hit_ing;  // contacts count at all
    if (other.tag == "enemy") {
        SpEnemy* enemy = other.get<SpEnemy>();
        if (UI_Game::super_state) {
            if (enemy) enemy->enemy_hp = 0;
        } else if (open) {
            if (enemy) enemy->enemy_hp = 0;
            if (!UI_Game::role_is_invincible) {
                roleBeHit();
                game->dealDead(1);
            }
        }
    }
    if (other.tag == "yunshi" && (UI_Game::super_state || open)) {
        // A meteor that ends on the plane ends the strike as its fall's end would, or the
        // meteor schedules would stand still for the rest of the run.
        UI_Game::ys_state = false;
        destroyNode(other);
        if (!UI_Game::super_state && !UI_Game::role_is_invincible) game->dealDead(UI_Game::role_hp);
    }
    if (other.tag == "bullet_enemy" && (UI_Game::super_state || open)) {
        if (!UI_Game::super_state && !UI_Game::role_is_invincible)
            if (BulletEnemy* b = other.get<BulletEnemy>()) game->dealDead(b->del_role_hp);
        destroyNode(other);
    }
}

#include <cmath>
#include <numbers>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"

void UI_Game::dealPlaneShoot() {
    const Table& all = App::all_data;
    float mx = sp_role->pos.x, my = sp_role->pos.y;
    counter_shoot += Engine::get().time.fixed_delta;
    if (counter_shoot < all.cellFloat(cells::all::volley_interval)) return;
    counter_shoot = 0;
    int lv = App::plane_level[bullet_type];

    if (bullet_type != App::PLANE4) {
        if (double_bullet) {
            addBullet(lv, bullet_type, mx - 40, my);
            addBullet(lv, bullet_type, mx + 40, my);
        } else {
            addBullet(lv, bullet_type, mx, my);
        }
    } else if (baozou_bullet) {
        float outer_x = static_cast<float>(all.cellInt(cells::all::p4_rampage_outer_offset));
        float outer_a = static_cast<float>(all.cellInt(cells::all::p4_rampage_outer_angle));
        float inner_x = static_cast<float>(all.cellInt(cells::all::p4_rampage_inner_offset));
        float inner_a = static_cast<float>(all.cellInt(cells::all::p4_rampage_inner_angle));
        addBullet_angle(lv, mx - outer_x, my, outer_a);
        addBullet_angle(lv, mx - inner_x, my, inner_a);
        addBullet_angle(lv, mx + inner_x, my, -inner_a);
        addBullet_angle(lv, mx + outer_x, my, -outer_a);
    } else if (double_bullet) {
        float side_x = static_cast<float>(all.cellInt(cells::all::p4_double_offset));
        float side_a = static_cast<float>(all.cellInt(cells::all::p4_double_angle));
        addBullet_angle(lv, mx - side_x, my, side_a);
        addBullet_angle(lv, mx, my, 0);
        addBullet_angle(lv, mx + side_x, my, -side_a);
    } else {
        addBullet(lv, bullet_type, mx - 40, my);
        addBullet(lv, bullet_type, mx + 40, my);
    }
}

// Creates one bullet of `plane` and sends it to `to`; it removes itself at the end of its flight.
static void fireBullet(Node& layer, int plane, int level, Vec3 from, float rot, Vec3 to) {
    Engine& eng = Engine::get();
    float flight = App::all_data.cellFloat(cells::all::bullet_flight_time);
    Node* b = eng.scene.instantiate("pre/b" + App::getPlaneBulletImage(plane), layer, from, rot);
    if (!b) return;
    BulletRole* br = b->get<BulletRole>();
    br->born_y = from.y;
    br->init(plane, level);
    eng.tweens.moveLocal(*b, to, flight).onComplete([h = b->handle()] {
        if (Node* n = h.get()) n->need<BulletRole>().moveOver();
    });
}

void UI_Game::addBullet(int t_lv, int temp_fly_type, float mx, float my) {
    fireBullet(*bullet_layer_role, temp_fly_type, t_lv, {mx, my, 0}, 0,
               {mx, my + static_cast<float>(App::GAME_HHH), 0});
}

void UI_Game::addBullet_angle(int t_lv, float mx, float my, float angle) {
    double theta = angle * std::numbers::pi / 180.0;
    double reach = App::GAME_HHH;
    Vec3 to{static_cast<float>(mx - reach * std::sin(theta)),
            static_cast<float>(my + reach * std::cos(theta)), 0};
    fireBullet(*bullet_layer_role, bullet_type, t_lv, {mx, my, 0}, angle, to);
}

void UI_Game::makeDouble(float t_delay) {
    double_bullet = true;
    double_bullet_time = 0;
    double_bullet_delay = t_delay;
}

void UI_Game::flyBaoZou_start() {
    if (baozou_bullet) return;
    baozou_bullet = true;
    baozou_bullet_time = 0;
    if (bullet_type == App::PLANE4) sp_role->need<SpRole>().makePlaneSkill(1);
}

void UI_Game::flyBaoZou_over() {
    baozou_bullet = false;
    baozou_bullet_time = 0;
    SpRole* role = sp_role->get<SpRole>();
    if (bullet_type == App::PLANE4) role->makePlaneSkill(0);
    role_is_invincible = false;
    role_invincible_time = 0;
    role->efx_shield->setShown(false);
}

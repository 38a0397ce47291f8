#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"
#include "game/result/ui_result.hpp"
#include "game/result/ui_result_box.hpp"

namespace {

void registerRunState(Registry& r) {
    r.stateGroup("UI_Game");
#define RUN_STATE(type, name, ...) r.var("UI_Game." #name, UI_Game::name);
#define NOT_IN_STATE(...)
    UI_GAME_STATIC_FIELDS(RUN_STATE, NOT_IN_STATE)
#undef NOT_IN_STATE
#undef RUN_STATE
}

void registerController(Registry& r) {
    r.member<UI_Game>("UI_Game.counter_start", &UI_Game::counter_start);
    r.member<UI_Game>("UI_Game.counter_shoot", &UI_Game::counter_shoot);
    r.member<UI_Game>("UI_Game.counter_move", &UI_Game::counter_move);
    r.member<UI_Game>("UI_Game.can_shoot", &UI_Game::can_shoot);
    r.member<UI_Game>("UI_Game.bullet_type", &UI_Game::bullet_type);
    r.member<UI_Game>("UI_Game.in_jl_state", &UI_Game::in_jl_state);
    r.member<UI_Game>("UI_Game.sound_index", &UI_Game::sound_index);
    r.member<UI_Game>("UI_Game.lastTime", &UI_Game::lastTime);
    r.field("UI_Game.start_press_pos",
            {[] {
                 auto all = Registry::instances<UI_Game>();
                 if (all.empty()) throw RegistryError("UI_Game: no such controller in the scene");
                 return json::array({all[0]->start_press_pos.x, all[0]->start_press_pos.y});
             },
             nullptr});

#define GAME_NODE(f) r.nodeField("UI_Game." #f, &UI_Game::f)
    GAME_NODE(sp_role);
    GAME_NODE(xxx_wide);
    GAME_NODE(bullet_layer_role);
    GAME_NODE(bullet_layer_enemy);
    GAME_NODE(yunshi_layer);
    GAME_NODE(enemy_layer);
    GAME_NODE(item_layer);
    GAME_NODE(game_layer);
    GAME_NODE(hit_kuang);
    GAME_NODE(relive_layer);
    GAME_NODE(skill_layer);
    GAME_NODE(bomb_layer);
    GAME_NODE(pause_layer);
    GAME_NODE(img_hp);
    GAME_NODE(img_box);
    GAME_NODE(btn_skill);
    GAME_NODE(btn_start);
    GAME_NODE(btn_dead0);
    GAME_NODE(btn_dead1);
    GAME_NODE(img_skill_delay);
    GAME_NODE(txt_item1_num);
    GAME_NODE(txt_item2_num);
    GAME_NODE(txt_distance);
    GAME_NODE(txt_gold);
#undef GAME_NODE

    r.fn("UI_Game.resetStatics", &UI_Game::resetStatics);
#define GAME_OP(f) r.method("UI_Game." #f, &UI_Game::f)
    GAME_OP(init);
    GAME_OP(initRole);
    GAME_OP(initPlane);
    GAME_OP(dealUI);
    GAME_OP(dealBoxNum);
    GAME_OP(btnStart);
    GAME_OP(btnPause);
    GAME_OP(dealMapSpeed);
    GAME_OP(addEnemy);
    GAME_OP(addEnemy22);
    GAME_OP(addEnemy23);
    GAME_OP(addEnemy24);
    GAME_OP(addEnemy25);
    GAME_OP(addEnemy26);
    GAME_OP(dealPlaneShoot);
    GAME_OP(addBullet);
    GAME_OP(addBullet_angle);
    GAME_OP(makeDouble);
    GAME_OP(flyBaoZou_start);
    GAME_OP(flyBaoZou_over);
    GAME_OP(dealDead);
    GAME_OP(dealHp);
    GAME_OP(btnDead);
    GAME_OP(doDeadJieLi);
    GAME_OP(jlMoveOver);
    GAME_OP(jlMoveOver2);
    GAME_OP(planeRelive);
    GAME_OP(makeOver);
    GAME_OP(btnRelive);
    GAME_OP(gameRelive);
    GAME_OP(gameOver);
    GAME_OP(reliveClearScreen);
    GAME_OP(clearScreen);
    GAME_OP(dealResult);
#undef GAME_OP
    // The boss's volley fires from an enemy node: automation names the boss by its wave.
    r.call("UI_Game.addEnemyBullet", [](const json& args, const json&) -> json {
        if (!args.is_array() || args.size() != 2 || !args[0].is_number_integer() ||
            !args[1].is_number_integer())
            throw RegistryError("UI_Game.addEnemyBullet takes a type and an enemy_bo_index");
        for (SpEnemy* e : Registry::instances<SpEnemy>())
            if (e->enemy_bo_index == args[1].get<int>() && e->node().alive()) {
                Registry::instances<UI_Game>().front()->addEnemyBullet(args[0].get<int>(),
                                                                       e->node());
                return nullptr;
            }
        throw RegistryError("UI_Game.addEnemyBullet: no enemy with that enemy_bo_index");
    });
}

void registerComponents(Registry& r) {
    r.method("SpRole.init", &SpRole::init);
    r.method("SpRole.makePlaneSkill", &SpRole::makePlaneSkill);
    r.method("SpRole.makeCC", &SpRole::makeCC);
    r.method("SpRole.EventHandler", &SpRole::EventHandler);
    r.method("SpRole.roleBeHit", &SpRole::roleBeHit);
    r.method("SpRole.roleDead", &SpRole::roleDead);
    r.method("SpRole.roleRelive", &SpRole::roleRelive);
    r.member<SpRole>("SpRole.sp_type", &SpRole::sp_type);
    r.member<SpRole>("SpRole.in_hit_ing", &SpRole::in_hit_ing);
    r.member<SpRole>("SpRole.in_hit_time", &SpRole::in_hit_time);

    r.selectable<SpEnemy>("enemy_bo_index", &SpEnemy::enemy_bo_index);
    r.selectable<SpEnemy>("enemy_index", &SpEnemy::enemy_index);
    r.method("SpEnemy.init", &SpEnemy::init);
    r.method("SpEnemy.enemyActOver", &SpEnemy::enemyActOver);
    r.method("SpEnemy.moveSuper", &SpEnemy::moveSuper);
    r.method("SpEnemy.moveOver", &SpEnemy::moveOver);
    r.method("BulletRole.init", &BulletRole::init);
    r.method("BulletRole.moveOver", &BulletRole::moveOver);
    r.method("BulletEnemy.init", &BulletEnemy::init);
    r.method("BulletEnemy.moveOver", &BulletEnemy::moveOver);

    r.method("UI_Result.init", &UI_Result::init);
    r.method("UI_Result.EventHandler", &UI_Result::EventHandler);
    r.method("UI_Result.btnResult", &UI_Result::btnResult);
    r.nodeField("UI_Result.img_plane", &UI_Result::img_plane);
    r.nodeField("UI_Result.txt_distance", &UI_Result::txt_distance);
    r.nodeField("UI_Result.txt_gold", &UI_Result::txt_gold);
    r.nodeField("UI_Result.txt_best", &UI_Result::txt_best);
    r.nodeField("UI_Result.txt_double", &UI_Result::txt_double);
    r.nodeField("UI_Result.txt_box", &UI_Result::txt_box);
    r.nodeField("UI_Result.efx_box", &UI_Result::efx_box);
    r.method("UI_ResultBox.init", &UI_ResultBox::init);
    r.method("UI_ResultBox.btnGet", &UI_ResultBox::btnGet);

    r.componentFields([](Node& n) -> json {
        if (auto* e = n.get<SpEnemy>())
            return {{"enemy_index", e->enemy_index},
                    {"enemy_bo_index", e->enemy_bo_index},
                    {"born_y", e->born_y},
                    {"move_time", e->move_time},
                    {"enemy_max_hp", e->enemy_max_hp},
                    {"enemy_hp", e->enemy_hp},
                    {"enemy_state", e->enemy_state},
                    {"counter_enemy", e->counter_enemy},
                    {"ENEMY_HP_EX", e->ENEMY_HP_EX}};
        if (auto* b = n.get<BulletRole>())
            return {{"lv_index", b->lv_index},
                    {"del_hp", b->del_hp},
                    {"type_index", b->type_index},
                    {"born_y", b->born_y}};
        if (auto* b = n.get<BulletEnemy>())
            return {{"del_role_hp", b->del_role_hp},
                    {"type_index", b->type_index},
                    {"born_y", b->born_y}};
        return nullptr;
    });
}

}  // namespace

void registerFlightAutomation(Registry& r) {
    registerRunState(r);
    registerController(r);
    registerComponents(r);
}

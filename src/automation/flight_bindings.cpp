#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/flight/bomb_layer.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/efx_relive.hpp"
#include "game/flight/hit_kuang.hpp"
#include "game/flight/map_bg.hpp"
#include "game/flight/map_layer.hpp"
#include "game/flight/skill_layer.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/sp_ys.hpp"
#include "game/flight/sp_yunshi_point.hpp"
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

UI_Game& game(const std::string& name) {
    UI_Game* g = UI_Game::share();
    if (!g) throw RegistryError(name + ": no flight has started");
    return *g;
}

void registerItemMeteorAndEffectOperations(Registry& r) {
    r.method("UI_Game.addBomb", &UI_Game::addBomb);
    r.method("UI_Game.addItem", &UI_Game::addItem);
    r.method("UI_Game.getItemIndex", &UI_Game::getItemIndex);
    r.method("UI_Game.addEat", &UI_Game::addEat);
    r.method("UI_Game.btnItem", &UI_Game::btnItem);
    r.method("UI_Game.dealZhaDan", &UI_Game::dealZhaDan);
    r.method("UI_Game.dealZhaDanEx", &UI_Game::dealZhaDanEx);
    r.call("UI_Game.add_Jsy_Box", [](const json& args, const json&) -> json {
        const char* name = "UI_Game.add_Jsy_Box";
        if (!args.is_array() || args.size() != 1 || !args[0].is_array() || args[0].size() < 2 ||
            args[0].size() > 3)
            throw RegistryError(std::string(name) + " takes one point [x, y] or [x, y, z]");
        Vec3 p;
        p.x = reg_detail::fromJson<float>(args[0][0], std::string(name) + " x");
        p.y = reg_detail::fromJson<float>(args[0][1], std::string(name) + " y");
        if (args[0].size() == 3)
            p.z = reg_detail::fromJson<float>(args[0][2], std::string(name) + " z");
        game(name).add_Jsy_Box(p);
        return nullptr;
    });
    // The box in flight longest (the first one still under the pickups' layer) lands at once.
    r.call("UI_Game.boxMoveOver", [](const json& args, const json&) -> json {
        const char* name = "UI_Game.boxMoveOver";
        if (!args.is_array() || !args.empty())
            throw RegistryError(std::string(name) + " takes 0 argument(s)");
        UI_Game& g = game(name);
        Node* box = g.item_layer ? g.item_layer->find("sp_box") : nullptr;
        if (!box) throw RegistryError(std::string(name) + ": no pilot box is in flight");
        g.boxMoveOver(*box);
        return nullptr;
    });

    r.method("UI_Game.makeSkill", &UI_Game::makeSkill);
    r.method("UI_Game.btnSkill", &UI_Game::btnSkill);
    r.method("UI_Game.goToSkill", &UI_Game::goToSkill);
    r.method("UI_Game.super_move", &UI_Game::super_move);
    r.method("UI_Game.super_move_ex", &UI_Game::super_move_ex);
    r.method("UI_Game.super_cc_over", &UI_Game::super_cc_over);

    r.method("UI_Game.initYS", &UI_Game::initYS);
    r.method("UI_Game.addYunShi", &UI_Game::addYunShi);

    r.method("UI_Game.addHit", &UI_Game::addHit);
    r.method("UI_Game.addEfx_item", &UI_Game::addEfx_item);
    r.method("UI_Game.addTxtEfx", &UI_Game::addTxtEfx);
    r.method("UI_Game.addScreenEfx", &UI_Game::addScreenEfx);
    r.method("UI_Game.addEfx_relive", &UI_Game::addEfx_relive);
}

void registerItemMeteorAndMapComponents(Registry& r) {
    r.method("SpItem.init", &SpItem::init);
    r.selectable<SpItem>("item_index", &SpItem::item_index);
    r.selectable<SpItem>("in_xxx", &SpItem::in_xxx);
    r.componentFields([](Node& n) -> json {
        SpItem* c = n.get<SpItem>();
        if (!c) return nullptr;
        return {{"item_index", c->item_index}, {"in_xxx", c->in_xxx}};
    });

    r.method("SpYunshiPoint.init", &SpYunshiPoint::init);
    r.method("SpYunshiPoint.dealShow", &SpYunshiPoint::dealShow);
    r.method("SpYunshiPoint.actOver", &SpYunshiPoint::actOver);
    r.selectable<SpYunshiPoint>("point_state", &SpYunshiPoint::point_state);
    r.componentFields([](Node& n) -> json {
        SpYunshiPoint* c = n.get<SpYunshiPoint>();
        if (!c) return nullptr;
        return {{"point_time", c->point_time},
                {"point_state", c->point_state},
                {"out_time", c->out_time}};
    });
    r.method("SpYS.init", &SpYS::init);
    r.method("SpYS.moveOver", &SpYS::moveOver);

    r.method("MapBg.init", &MapBg::init);
    r.member("MapBg.map_offy", &MapBg::map_offy);
    r.nodeArray("MapBg.map_bg", &MapBg::map_bg);
    r.member("MapLayer.map_move_index", &MapLayer::map_move_index);
    r.member("MapLayer.offx", &MapLayer::offx);
    r.member("MapLayer.lastTime", &MapLayer::lastTime);

    r.method("BombLayer.init", &BombLayer::init);
    r.method("BombLayer.EventHandler", &BombLayer::EventHandler);
    r.method("SkillLayer.init", &SkillLayer::init);
    r.method("SkillLayer.EventHandler", &SkillLayer::EventHandler);
    r.method("Efx.init", &Efx::init);
    r.method("Efx.EventHandler", &Efx::EventHandler);
    r.method("EfxRelive.init", &EfxRelive::init);
    r.method("EfxRelive.EventHandler", &EfxRelive::EventHandler);
    r.method("HitKuang.show", &HitKuang::show);
    r.member("HitKuang.show_time", &HitKuang::show_time);
    r.member("HitKuang.lastTime", &HitKuang::lastTime);
}

}  // namespace

void registerFlightAutomation(Registry& r) {
    registerRunState(r);
    registerController(r);
    registerComponents(r);
    registerItemMeteorAndEffectOperations(r);
    registerItemMeteorAndMapComponents(r);
}

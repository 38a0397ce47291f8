#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/flight/bomb_layer.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/efx_relive.hpp"
#include "game/flight/hit_kuang.hpp"
#include "game/flight/map_bg.hpp"
#include "game/flight/map_layer.hpp"
#include "game/flight/skill_layer.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_ys.hpp"
#include "game/flight/sp_yunshi_point.hpp"
#include "game/flight/ui_game.hpp"

namespace {

UI_Game& game(const std::string& name) {
    UI_Game* g = UI_Game::share();
    if (!g) throw RegistryError(name + ": no flight has started");
    return *g;
}

void registerGameOperations(Registry& r) {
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

void registerComponents(Registry& r) {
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

void registerFlightExtrasAutomation(Registry& r) {
    registerGameOperations(r);
    registerComponents(r);
}

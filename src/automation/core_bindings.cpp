#include "automation/bindings.hpp"

#include "automation/registry.hpp"
#include "game/core/app.hpp"

namespace {

// Automation names a table row by its number.
int planeData(int plane, int row) {
    return App::getPlaneData(plane, {row});
}
int jsySkValue(int row, int star) {
    return App::getJsySkValue({row}, star);
}

}  // namespace

void registerCoreAutomation(Registry& r) {
    r.stateGroup("App");
    r.var("App.vexo_ads", App::vexo_ads);
    r.var("App.is_sound", App::is_sound);
    r.var("App.total_gold", App::total_gold);
    r.var("App.total_diamond", App::total_diamond);
    r.var("App.plane_index", App::plane_index);
    r.var("App.plane_open", App::plane_open);
    r.var("App.plane_level", App::plane_level);
    r.var("App.item_has_num", App::item_has_num);
    r.var("App.jsy_star", App::jsy_star);
    r.var("App.jsy_soul", App::jsy_soul);
    r.var("App.jsy_open", App::jsy_open);
    r.var("App.jsy_place_open", App::jsy_place_open);
    r.var("App.jsy_fight", App::jsy_fight);
    r.var("App.best_distance", App::best_distance);
    r.var("App.free_diamond_count", App::free_diamond_count);
    r.var("App.day_time", App::day_time);
    r.var("App.free_gold_state0", App::free_gold_state0);
    r.var("App.free_gold_state1", App::free_gold_state1);
    r.var("App.free_gold_sys_time0", App::free_gold_sys_time0);
    r.var("App.free_gold_sys_time1", App::free_gold_sys_time1);
    r.var("App.free_gold_has_time0", App::free_gold_has_time0);
    r.var("App.free_gold_has_time1", App::free_gold_has_time1);
    r.var("App.counter_free_gold0", App::counter_free_gold0);
    r.var("App.counter_free_gold1", App::counter_free_gold1);
    r.var("App.free_gold_count0", App::free_gold_count0);
    r.var("App.free_gold_count1", App::free_gold_count1);
    r.var("App.free_gold_baoji_count", App::free_gold_baoji_count);
    r.var("App.video_index", App::video_index);
    r.var("App.app_state", App::app_state);
    r.var("App.counter_app", App::counter_app);
    r.var("App.map_move_speed", App::map_move_speed);
    r.var("App.select_index_plane", App::select_index_plane);
    r.var("App.jsy_place_index", App::jsy_place_index);
    r.var("App.result_distance", App::result_distance);
    r.var("App.result_gold", App::result_gold);
    r.var("App.every_time_jsybox_num", App::every_time_jsybox_num);
    r.var("App.jsy_cc_num", App::jsy_cc_num);
    r.var("App.daoju_max_num", App::daoju_max_num);
    r.var("App.daoju_power", App::daoju_power);
    r.var("App.jsy_add_gold", App::jsy_add_gold);
    r.var("App.jsy_add_fly_atk", App::jsy_add_fly_atk);
    r.var("App.jsy_skill_time", App::jsy_skill_time);
    r.field("App.PLANE_NUM", {[] { return json(App::PLANE_NUM); }, nullptr});
    r.field("App.ITEM_NUM", {[] { return json(App::ITEM_NUM); }, nullptr});
    r.field("App.JSY_NUM", {[] { return json(App::JSY_NUM); }, nullptr});
    r.field("App.JSY_MAX_STAR", {[] { return json(App::JSY_MAX_STAR); }, nullptr});
    r.field("App.ATK_NUM_MAX", {[] { return json(App::ATK_NUM_MAX); }, nullptr});
    r.field("App.GAME_HHH", {[] { return json(App::GAME_HHH); }, nullptr});
    r.member<App>("App.filepath", &App::filepath);

    r.fn("App.getSysTime", &App::getSysTime);
    r.fn("App.resetDay", &App::resetDay);
    r.fn("App.initMenu", &App::initMenu);
    r.fn("App.initMenuEx", &App::initMenuEx);
    r.fn("App.makeTS", &App::makeTS);
    r.fn("App.btnTS_close", &App::btnTS_close);
    r.fn("App.makeMoney", &App::makeMoney);
    r.fn("App.addMoney", &App::addMoney);
    r.fn("App.addItem", &App::addItem);
    r.fn("App.getPlaneNum", &App::getPlaneNum);
    r.fn("App.getPlaneData", &planeData);
    r.fn("App.getPlaneSkill", &App::getPlaneSkill);
    r.fn("App.getPlaneStr_name", &App::getPlaneStr_name);
    r.fn("App.getPlaneBulletImage", &App::getPlaneBulletImage);
    r.fn("App.getJsySkValue", &jsySkValue);
    r.fn("App.getJsyNeedSoul", &App::getJsyNeedSoul);
    r.fn("App.getJsySkInfo", &App::getJsySkInfo);
    r.fn("App.dealJsySkill", &App::dealJsySkill);
    r.call("App.RandomSortList", [](const json& args, const json&) -> json {
        if (!args.is_array() || args.size() != 1 || !args[0].is_array())
            throw RegistryError("App.RandomSortList takes one list");
        return json(App::RandomSortList(args[0].get<std::vector<json>>()));
    });
    r.fn("App.ShowRewardVideo", &App::ShowRewardVideo);
    r.fn("App.rewaredVideo", &App::rewaredVideo);
    r.fn("App.videoSuccess", &App::videoSuccess);
    r.fn("App.showInterstitial", &App::showInterstitial);
    r.fn("App.showInser", &App::showInser);

    for (ScreenId id : ALL_SCREENS) {
        std::string name = std::string("App.") + screenName(id);
        r.node(name, [name, id] {
            if (!App::share()) throw RegistryError(name + ": the app is not running");
            return std::vector<Node*>{App::screenNode(id)};
        });
    }
}

#include "automation/bindings.hpp"

#include "automation/registry.hpp"
#include "game/core/app.hpp"
#include "game/core/saved_ranges.hpp"

namespace {

// The range the game takes in a saved field, for `set`.
std::optional<reg_detail::IntRange> rangeOf(const char* field) {
    auto range = savedRange(field);
    if (!range) return std::nullopt;
    return reg_detail::IntRange{range->lo, range->hi};
}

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
#define APP_STATE_VAR(type, name, ...) r.var("App." #name, App::name, rangeOf(#name));
#define NOT_IN_STATE(...)
    APP_STATIC_FIELDS(APP_STATE_VAR, NOT_IN_STATE)
#undef APP_STATE_VAR
#undef NOT_IN_STATE
    // Each plane's level also within the plane's own cap, as the load holds it.
    r.field("App.plane_level",
            {[] { return json(App::plane_level); },
             [](const json& v) {
                 App::PlaneInts next = App::plane_level;
                 reg_detail::assign(next, v, "App.plane_level", rangeOf("plane_level"));
                 for (int i = 0; i < App::PLANE_NUM; ++i)
                     if (auto levels = App::planeLevels(i); levels && next[i] >= *levels)
                         throw RegistryError("App.plane_level[" + std::to_string(i) +
                                             "] must be an integer from 0 to " +
                                             std::to_string(*levels - 1) + " (plane " +
                                             std::to_string(i) + " has " + std::to_string(*levels) +
                                             " levels)");
                 App::plane_level = next;
             }});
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

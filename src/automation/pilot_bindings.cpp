#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/pilots/jsy_lan.hpp"
#include "game/pilots/ui_jsy.hpp"
#include "game/pilots/ui_jsy_list.hpp"
#include "game/pilots/ui_jsy_up.hpp"

// A constant of a controller: readable by `get`, refused by `set`.
template <class C, class T>
static void constant(Registry& r, const std::string& name, const T C::*m) {
    r.field(name, {[m, name] {
                       auto all = Registry::instances<C>();
                       if (all.empty()) throw RegistryError(name + ": no such controller");
                       return json(all.front()->*m);
                   },
                   nullptr});
}

static void registerJsy(Registry& r) {
    r.method("UI_Jsy.init", &UI_Jsy::init);
    r.method("UI_Jsy.dealUI", &UI_Jsy::dealUI);
    r.method("UI_Jsy.dealPlace", &UI_Jsy::dealPlace);
    r.method("UI_Jsy.dealMoney", &UI_Jsy::dealMoney);
    r.method("UI_Jsy.btnLR", &UI_Jsy::btnLR);
    r.method("UI_Jsy.btnPlace", &UI_Jsy::btnPlace);
    r.method("UI_Jsy.makePlace", &UI_Jsy::makePlace);
    r.method("UI_Jsy.btnTS", &UI_Jsy::btnTS);
    r.method("UI_Jsy.bnOpen", &UI_Jsy::bnOpen);
    r.method("UI_Jsy.dealOpen", &UI_Jsy::dealOpen);
    r.method("UI_Jsy.btnOpen", &UI_Jsy::btnOpen);
    r.method("UI_Jsy.btnOpen_money", &UI_Jsy::btnOpen_money);
    r.method("UI_Jsy.makeTS_jsy", &UI_Jsy::makeTS_jsy);
    r.method("UI_Jsy.btnTS_jsy", &UI_Jsy::btnTS_jsy);
    r.method("UI_Jsy.btnUp", &UI_Jsy::btnUp);
    r.method("UI_Jsy.btnMoney", &UI_Jsy::btnMoney);
    r.method("UI_Jsy.btnBack", &UI_Jsy::btnBack);
    r.member("UI_Jsy.jsy_select_index", &UI_Jsy::jsy_select_index);
    r.member("UI_Jsy.jsy_open_index", &UI_Jsy::jsy_open_index);
    constant(r, "UI_Jsy.JSY_T_NUM", &UI_Jsy::JSY_T_NUM);
    constant(r, "UI_Jsy.temp_index", &UI_Jsy::temp_index);
    constant(r, "UI_Jsy.jsy_price", &UI_Jsy::jsy_price);
    for (auto [name, field] : {std::pair{"img_jsy", &UI_Jsy::img_jsy},
                               {"img_head_jsy", &UI_Jsy::img_head_jsy},
                               {"img_name_jsy", &UI_Jsy::img_name_jsy},
                               {"txt_name", &UI_Jsy::txt_name},
                               {"txt_info", &UI_Jsy::txt_info},
                               {"txt_star", &UI_Jsy::txt_star},
                               {"txt_need_soul", &UI_Jsy::txt_need_soul},
                               {"img_need_lan", &UI_Jsy::img_need_lan},
                               {"btn_left", &UI_Jsy::btn_left},
                               {"btn_right", &UI_Jsy::btn_right},
                               {"btn_open", &UI_Jsy::btn_open},
                               {"btn_up", &UI_Jsy::btn_up},
                               {"img_max", &UI_Jsy::img_max},
                               {"ui_open", &UI_Jsy::ui_open},
                               {"ui_ts_open", &UI_Jsy::ui_ts_open},
                               {"ui_ts_jsy", &UI_Jsy::ui_ts_jsy},
                               {"ui_jsy_up", &UI_Jsy::ui_jsy_up},
                               {"ui_jsy_list", &UI_Jsy::ui_jsy_list},
                               {"txt_gold", &UI_Jsy::txt_gold},
                               {"txt_diamond", &UI_Jsy::txt_diamond}})
        r.nodeField(std::string("UI_Jsy.") + name, field);
    r.nodeArray("UI_Jsy.txt_skill", &UI_Jsy::txt_skill);
    r.nodeArray("UI_Jsy.btn_place", &UI_Jsy::btn_place);
}

static void registerJsyUp(Registry& r) {
    r.method("UI_JsyUp.init", &UI_JsyUp::init);
    r.method("UI_JsyUp.dealUI", &UI_JsyUp::dealUI);
    r.method("UI_JsyUp.btnUp", &UI_JsyUp::btnUp);
    r.method("UI_JsyUp.EventHandler", &UI_JsyUp::EventHandler);
    r.method("UI_JsyUp.btnClose", &UI_JsyUp::btnClose);
    r.member("UI_JsyUp.up_select_index", &UI_JsyUp::up_select_index);
    for (auto [name, field] : {std::pair{"img_jsy", &UI_JsyUp::img_jsy},
                               {"img_name", &UI_JsyUp::img_name},
                               {"btn_up", &UI_JsyUp::btn_up},
                               {"img_max", &UI_JsyUp::img_max},
                               {"img_jt", &UI_JsyUp::img_jt},
                               {"txt_need", &UI_JsyUp::txt_need},
                               {"txt_need_num", &UI_JsyUp::txt_need_num},
                               {"efx_up", &UI_JsyUp::efx_up}})
        r.nodeField(std::string("UI_JsyUp.") + name, field);
    r.nodeArray("UI_JsyUp.jsy_skill", &UI_JsyUp::jsy_skill);
    r.nodeArray("UI_JsyUp.jsy_skill_star", &UI_JsyUp::jsy_skill_star);
}

static void registerJsyList(Registry& r) {
    r.method("UI_JsyList.init", &UI_JsyList::init);
    r.method("UI_JsyList.dealUI", &UI_JsyList::dealUI);
    r.method("UI_JsyList.btnClose", &UI_JsyList::btnClose);
    r.node("UI_JsyList.jsy_lan", [] {
        auto all = Registry::instances<UI_JsyList>();
        if (all.empty()) throw RegistryError("UI_JsyList.jsy_lan: no such controller");
        return all.front()->jsy_lan;
    });

    r.selectable<JsyLan>("jsy_index", &JsyLan::jsy_index);
    r.method("JsyLan.init", &JsyLan::init);
    r.method("JsyLan.dealUI", &JsyLan::dealUI);
    r.method("JsyLan.btnPress", &JsyLan::btnPress);
}

void registerPilotAutomation(Registry& r) {
    registerJsy(r);
    registerJsyUp(r);
    registerJsyList(r);
}

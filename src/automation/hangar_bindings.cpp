#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/hangar/btn_plane.hpp"
#include "game/hangar/ui_plane.hpp"

static void registerPlane(Registry& r) {
    r.method("UI_Plane.init", &UI_Plane::init);
    r.method("UI_Plane.dealPlane", &UI_Plane::dealPlane);
    r.method("UI_Plane.dealInfo", &UI_Plane::dealInfo);
    r.method("UI_Plane.dealMoney", &UI_Plane::dealMoney);
    r.method("UI_Plane.btnPlane", &UI_Plane::btnPlane);
    r.method("UI_Plane.btnLR", &UI_Plane::btnLR);
    r.method("UI_Plane.btnBuy", &UI_Plane::btnBuy);
    r.method("UI_Plane.btnUp", &UI_Plane::btnUp);
    r.method("UI_Plane.makePlaneUP", &UI_Plane::makePlaneUP);
    r.method("UI_Plane.btnFight", &UI_Plane::btnFight);
    r.method("UI_Plane.btnInfo", &UI_Plane::btnInfo);
    r.method("UI_Plane.btnInfo_close", &UI_Plane::btnInfo_close);
    r.method("UI_Plane.btnMoney", &UI_Plane::btnMoney);
    r.method("UI_Plane.btnVideo", &UI_Plane::btnVideo);
    r.method("UI_Plane.makeFreeGold", &UI_Plane::makeFreeGold);
    r.method("UI_Plane.refrushFreeGold", &UI_Plane::refrushFreeGold);
    r.method("UI_Plane.btnPet", &UI_Plane::btnPet);
    r.method("UI_Plane.btnBack", &UI_Plane::btnBack);
    r.member("UI_Plane.up_state", &UI_Plane::up_state);
    r.member("UI_Plane.up_auto_count", &UI_Plane::up_auto_count);
    r.member("UI_Plane.counter_up", &UI_Plane::counter_up);
    r.member("UI_Plane.lastTime", &UI_Plane::lastTime);
    for (auto [name, field] : {std::pair{"img_plane", &UI_Plane::img_plane},
                               {"txt_gold", &UI_Plane::txt_gold},
                               {"txt_diamond", &UI_Plane::txt_diamond},
                               {"btn_video_free", &UI_Plane::btn_video_free},
                               {"btn_left", &UI_Plane::btn_left},
                               {"btn_right", &UI_Plane::btn_right},
                               {"btn_fight", &UI_Plane::btn_fight},
                               {"btn_buy", &UI_Plane::btn_buy},
                               {"btn_up", &UI_Plane::btn_up},
                               {"btn_up10", &UI_Plane::btn_up10},
                               {"img_max", &UI_Plane::img_max},
                               {"img_lv_max", &UI_Plane::img_lv_max},
                               {"img_atk0", &UI_Plane::img_atk0},
                               {"img_atk1", &UI_Plane::img_atk1},
                               {"txt_atk", &UI_Plane::txt_atk},
                               {"img_money", &UI_Plane::img_money},
                               {"img_name", &UI_Plane::img_name},
                               {"img_bullet", &UI_Plane::img_bullet},
                               {"uping", &UI_Plane::uping},
                               {"info_layer", &UI_Plane::info_layer}})
        r.nodeField(std::string("UI_Plane.") + name, field);
    r.nodeArray("UI_Plane.txt_value", &UI_Plane::txt_value);
    r.nodeArray("UI_Plane.btn_plane", &UI_Plane::btn_plane);
    r.nodeArray("UI_Plane.img_hp", &UI_Plane::img_hp);

    r.selectable<BtnPlane>("btn_index", &BtnPlane::btn_index);
    r.method("BtnPlane.init", &BtnPlane::init);
    r.member("BtnPlane.btn_index", &BtnPlane::btn_index);
}

void registerHangarAutomation(Registry& r) {
    registerPlane(r);
}

#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/shop/img_shop.hpp"
#include "game/shop/ui_buy_sell.hpp"
#include "game/shop/ui_ready.hpp"

void registerShopAutomation(Registry& r) {
    r.method("UI_Ready.init", &UI_Ready::init);
    r.method("UI_Ready.dealUI", &UI_Ready::dealUI);
    r.method("UI_Ready.dealMoney", &UI_Ready::dealMoney);
    r.method("UI_Ready.btnBuySell", &UI_Ready::btnBuySell);
    r.method("UI_Ready.btnGood", &UI_Ready::btnGood);
    r.method("UI_Ready.btnFight", &UI_Ready::btnFight);
    r.method("UI_Ready.btnPlane", &UI_Ready::btnPlane);
    r.method("UI_Ready.btnBack", &UI_Ready::btnBack);
    r.method("UI_Ready.btnMoney", &UI_Ready::btnMoney);
    r.member("UI_Ready.shop_state", &UI_Ready::shop_state);
    r.nodeField("UI_Ready.txt_gold", &UI_Ready::txt_gold);
    r.nodeField("UI_Ready.txt_diamond", &UI_Ready::txt_diamond);
    r.nodeField("UI_Ready.shop_content", &UI_Ready::shop_content);
    r.nodeField("UI_Ready.btn_buy", &UI_Ready::btn_buy);
    r.node("UI_Ready.img_shop", [] {
        auto ready = Registry::instances<UI_Ready>();
        if (ready.empty())
            throw RegistryError("UI_Ready.img_shop: no such controller in the scene");
        return ready.front()->img_shop;
    });

    r.selectable<ImgShop>("shop_index", &ImgShop::shop_index);
    r.method("ImgShop.init", &ImgShop::init);
    r.method("ImgShop.btnPress", &ImgShop::btnPress);
    r.member("ImgShop.shop_index", &ImgShop::shop_index);

    r.method("UI_BuySell.init", &UI_BuySell::init);
    r.method("UI_BuySell.dealUI", &UI_BuySell::dealUI);
    r.method("UI_BuySell.btnAdd", &UI_BuySell::btnAdd);
    r.method("UI_BuySell.btnSub", &UI_BuySell::btnSub);
    r.method("UI_BuySell.btnOK", &UI_BuySell::btnOK);
    r.method("UI_BuySell.btnClose", &UI_BuySell::btnClose);
    r.member("UI_BuySell.type_state", &UI_BuySell::type_state);
    r.member("UI_BuySell.good_index", &UI_BuySell::good_index);
    r.member("UI_BuySell.get_good_num", &UI_BuySell::get_good_num);
    r.member("UI_BuySell.get_price", &UI_BuySell::get_price);
    for (auto [name, field] : {std::pair{"txt_title", &UI_BuySell::txt_title},
                               {"txt_info", &UI_BuySell::txt_info},
                               {"txt_name", &UI_BuySell::txt_name},
                               {"txt_num", &UI_BuySell::txt_num},
                               {"txt_price", &UI_BuySell::txt_price},
                               {"txt_get_num", &UI_BuySell::txt_get_num},
                               {"txt_add0", &UI_BuySell::txt_add0},
                               {"txt_add1", &UI_BuySell::txt_add1},
                               {"txt_sub0", &UI_BuySell::txt_sub0},
                               {"txt_sub1", &UI_BuySell::txt_sub1},
                               {"img_icon", &UI_BuySell::img_icon}})
        r.nodeField(std::string("UI_BuySell.") + name, field);
}

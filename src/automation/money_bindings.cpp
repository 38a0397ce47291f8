#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/money/ui_diamond.hpp"
#include "game/money/ui_free_box.hpp"
#include "game/money/ui_gold.hpp"

void registerMoneyAutomation(Registry& r) {
    r.method("UI_Gold.init", &UI_Gold::init);
    r.method("UI_Gold.dealUI", &UI_Gold::dealUI);
    r.method("UI_Gold.btnPress", &UI_Gold::btnPress);
    r.method("UI_Gold.btnClose", &UI_Gold::btnClose);
    r.nodeArray("UI_Gold.txt_good", &UI_Gold::txt_good);
    r.nodeArray("UI_Gold.txt_diamond", &UI_Gold::txt_diamond);

    r.method("UI_Diamond.init", &UI_Diamond::init);
    r.method("UI_Diamond.dealUI", &UI_Diamond::dealUI);
    r.method("UI_Diamond.btnFree", &UI_Diamond::btnFree);
    r.method("UI_Diamond.getFreeDiamond", &UI_Diamond::getFreeDiamond);
    r.method("UI_Diamond.btnClose", &UI_Diamond::btnClose);
    r.nodeArray("UI_Diamond.img_diamond", &UI_Diamond::img_diamond);
    r.nodeField("UI_Diamond.btn_free", &UI_Diamond::btn_free);
    r.nodeField("UI_Diamond.txt_count", &UI_Diamond::txt_count);

    r.method("UI_FreeBox.init", &UI_FreeBox::init);
    r.method("UI_FreeBox.btnGet", &UI_FreeBox::btnGet);
    r.nodeField("UI_FreeBox.txt_gold", &UI_FreeBox::txt_gold);
    r.nodeField("UI_FreeBox.txt_today", &UI_FreeBox::txt_today);
    r.nodeField("UI_FreeBox.txt_bihzong", &UI_FreeBox::txt_bihzong);
    r.nodeField("UI_FreeBox.txt_count", &UI_FreeBox::txt_count);
}

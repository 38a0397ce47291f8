#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/menu/ui_menu.hpp"
#include "game/money/ui_diamond.hpp"
#include "game/money/ui_free_box.hpp"
#include "game/money/ui_gold.hpp"
#include "game/records/ui_records.hpp"
#include "game/settings/ui_options.hpp"
#include "game/settings/ui_set.hpp"

void registerMenuAutomation(Registry& r) {
    r.method("UI_Menu.init", &UI_Menu::init);
    r.method("UI_Menu.btnPress", &UI_Menu::btnPress);
    r.method("UI_Menu.btnVideo", &UI_Menu::btnVideo);
    r.method("UI_Menu.btnChallenge", &UI_Menu::btnChallenge);
    r.method("UI_Menu.makeFreeGold", &UI_Menu::makeFreeGold);
    r.method("UI_Menu.refrushFreeGold", &UI_Menu::refrushFreeGold);
    r.member("UI_Menu.lastTime", &UI_Menu::lastTime);
    r.nodeField("UI_Menu.img_plane", &UI_Menu::img_plane);
    r.nodeField("UI_Menu.btn_video_box", &UI_Menu::btn_video_box);
    r.nodeField("UI_Menu.dot_rank", &UI_Menu::dot_rank);
    r.nodeField("UI_Menu.dot_mail", &UI_Menu::dot_mail);
    r.nodeField("UI_Menu.dot_task", &UI_Menu::dot_task);
    r.nodeField("UI_Menu.hint_goals", &UI_Menu::hint_goals);

    r.method("UI_Set.init", &UI_Set::init);
    r.method("UI_Set.dealSound", &UI_Set::dealSound);
    r.method("UI_Set.btnSet", &UI_Set::btnSet);
    r.nodeField("UI_Set.btn_on", &UI_Set::btn_on);
    r.nodeField("UI_Set.btn_off", &UI_Set::btn_off);
    r.method("UI_Set.btnRecords", &UI_Set::btnRecords);
    r.method("UI_Set.btnExport", &UI_Set::btnExport);
    r.method("UI_Set.btnImport", &UI_Set::btnImport);

    r.method("UI_Records.init", &UI_Records::init);
    r.method("UI_Records.btnClose", &UI_Records::btnClose);
    r.method("UI_Records.btnWatch", &UI_Records::btnWatch);
    r.nodeField("UI_Records.txt_flights", &UI_Records::txt_flights);
    r.nodeField("UI_Records.txt_distance", &UI_Records::txt_distance);
    r.nodeField("UI_Records.txt_seconds", &UI_Records::txt_seconds);
    r.nodeField("UI_Records.txt_kills", &UI_Records::txt_kills);
    r.nodeField("UI_Records.txt_bosses", &UI_Records::txt_bosses);
    r.nodeField("UI_Records.txt_best_gold", &UI_Records::txt_best_gold);

    r.method("UI_Options.open", &UI_Options::open);
    r.method("UI_Options.close", &UI_Options::close);
    r.method("UI_Options.btnSwitch", &UI_Options::btnSwitch);
    r.method("UI_Options.btnLanguage", &UI_Options::btnLanguage);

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

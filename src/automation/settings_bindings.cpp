#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/settings/ui_options.hpp"
#include "game/settings/ui_set.hpp"

void registerSettingsAutomation(Registry& r) {
    r.method("UI_Set.init", &UI_Set::init);
    r.method("UI_Set.dealSound", &UI_Set::dealSound);
    r.method("UI_Set.btnSet", &UI_Set::btnSet);
    r.nodeField("UI_Set.btn_on", &UI_Set::btn_on);
    r.nodeField("UI_Set.btn_off", &UI_Set::btn_off);
    r.method("UI_Set.btnRecords", &UI_Set::btnRecords);
    r.method("UI_Set.btnExport", &UI_Set::btnExport);
    r.method("UI_Set.btnImport", &UI_Set::btnImport);

    r.method("UI_Options.open", &UI_Options::open);
    r.method("UI_Options.close", &UI_Options::close);
    r.method("UI_Options.btnSwitch", &UI_Options::btnSwitch);
    r.method("UI_Options.btnLanguage", &UI_Options::btnLanguage);
}

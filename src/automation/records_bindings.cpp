#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/records/ui_records.hpp"

void registerRecordsAutomation(Registry& r) {
    r.method("UI_Records.init", &UI_Records::init);
    r.method("UI_Records.btnClose", &UI_Records::btnClose);
    r.method("UI_Records.btnWatch", &UI_Records::btnWatch);
    r.nodeField("UI_Records.txt_flights", &UI_Records::txt_flights);
    r.nodeField("UI_Records.txt_distance", &UI_Records::txt_distance);
    r.nodeField("UI_Records.txt_seconds", &UI_Records::txt_seconds);
    r.nodeField("UI_Records.txt_kills", &UI_Records::txt_kills);
    r.nodeField("UI_Records.txt_bosses", &UI_Records::txt_bosses);
    r.nodeField("UI_Records.txt_best_gold", &UI_Records::txt_best_gold);
}

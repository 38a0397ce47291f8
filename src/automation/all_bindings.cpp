#include "automation/bindings.hpp"

void registerAllAutomation(Registry& r) {
    registerCoreAutomation(r);
    registerMenuAutomation(r);
    registerMoneyAutomation(r);
    registerRecordsAutomation(r);
    registerSettingsAutomation(r);
    registerFlightAutomation(r);
    registerHangarAutomation(r);
    registerShopAutomation(r);
    registerPilotAutomation(r);
    registerGoalsAutomation(r);
}

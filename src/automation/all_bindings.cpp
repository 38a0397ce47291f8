#include "automation/bindings.hpp"

void registerAllAutomation(Registry& r) {
    registerCoreAutomation(r);
    registerMenuAutomation(r);
    registerFlightAutomation(r);
    registerFlightExtrasAutomation(r);
    registerHangarAutomation(r);
    registerPilotAutomation(r);
    registerGoalsAutomation(r);
}

#include "core/automation.hpp"
#include "platform/registry.hpp"

void registerPilotAutomation(Registry&) {}

#include "core/automation.hpp"
#include "platform/registry.hpp"

void registerFlightExtrasAutomation(Registry&) {}

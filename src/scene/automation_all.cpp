#include "core/automation.hpp"

void registerAllAutomation(Registry& r) {
    registerCoreAutomation(r);
    registerMenuAutomation(r);
}

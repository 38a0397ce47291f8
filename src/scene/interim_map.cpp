#include "scene/screens.hpp"
#include "scene/ui_kit.hpp"

void buildMapStrip(Node&) {}
void registerFlightTemplates() {}

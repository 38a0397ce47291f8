#pragma once

#include <string>
#include <vector>

class Registry;
class App;
class Node;

// What each part of the game offers to the automation CLI.
void registerCoreAutomation(Registry& r);
void registerMenuAutomation(Registry& r);
void registerFlightAutomation(Registry& r);        // src/run/flight_automation.cpp
void registerFlightExtrasAutomation(Registry& r);  // src/run/flight_extras_automation.cpp
void registerHangarAutomation(Registry& r);        // src/screens/hangar_automation.cpp
void registerPilotAutomation(Registry& r);         // src/screens/pilot_automation.cpp
// Every part, in one call.
void registerAllAutomation(Registry& r);

// The app's screen fields by name ("ui_menu"), in declaration order.
const std::vector<std::string>& appScreenFields();
Node* appScreen(App& app, const std::string& field);

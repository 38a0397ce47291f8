#pragma once

#include <string>
#include <vector>

class Registry;
class App;
class Node;

// What each part of the game offers to the automation CLI.
void registerCoreAutomation(Registry& r);
void registerMenuAutomation(Registry& r);
// Every part, in one call.
void registerAllAutomation(Registry& r);

// The app's screen fields by name ("ui_menu"), in declaration order.
const std::vector<std::string>& appScreenFields();
Node* appScreen(App& app, const std::string& field);

#pragma once

class Registry;

// What each part of the game offers to the automation CLI.
void registerCoreAutomation(Registry& r);
void registerMenuAutomation(Registry& r);
void registerMoneyAutomation(Registry& r);
void registerRecordsAutomation(Registry& r);
void registerSettingsAutomation(Registry& r);
void registerFlightAutomation(Registry& r);
void registerHangarAutomation(Registry& r);
void registerShopAutomation(Registry& r);
void registerPilotAutomation(Registry& r);
void registerGoalsAutomation(Registry& r);
// Every part, in one call.
void registerAllAutomation(Registry& r);

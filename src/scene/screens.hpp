#pragma once

class Node;
class App;

// Each screen's layout and controller, built under the scene root. The order of the calls in
// buildGame is the draw order: the map strip lowest, overlays highest.
Node& buildMenuScreen(Node& root);
Node& buildPlaneScreen(Node& root);
Node& buildJsyScreen(Node& root);
Node& buildReadyScreen(Node& root);
Node& buildBuySellDialog(Node& root);
Node& buildGameScreen(Node& root);
Node& buildResultScreen(Node& root);
Node& buildResultBoxPanel(Node& root);
Node& buildGoldShop(Node& root);
Node& buildDiamondScreen(Node& root);
Node& buildFreeBox(Node& root);
Node& buildSettings(Node& root);
// The tip popup, the logo and the loading cover, wired into the app.
void buildBootScreens(Node& root, App& app);
// The scrolling background strip under every screen.
void buildMapStrip(Node& root);
// Every "pre/..." template of the flight.
void registerFlightTemplates();

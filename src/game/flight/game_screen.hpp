#pragma once

class Node;

// The flight screen with its HUD and buttons.
Node& buildGameScreen(Node& root);
// The scrolling background strip under every screen.
void buildMapStrip(Node& root);

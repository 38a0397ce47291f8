#pragma once

class Node;

// The main menu's layout and controller, under the scene root.
Node& buildMenuScreen(Node& root);

#pragma once

class Node;

// The pilot screen's layout and controllers, under the scene root.
Node& buildJsyScreen(Node& root);

#pragma once

class Node;

// The hangar's layout and controller, under the scene root.
Node& buildPlaneScreen(Node& root);

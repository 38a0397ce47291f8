#pragma once

class Node;

// The settings overlay.
Node& buildSettings(Node& root);

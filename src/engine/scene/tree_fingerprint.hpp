#pragma once

#include "engine/diagnostics/fingerprint.hpp"

class Node;

// A node and every live node under it, in tree order, into `f`: name, tag, shown flag,
// position, rotation, scale, sprite, fill, text and colour.
void fingerprintTree(Fingerprint& f, const Node& n);

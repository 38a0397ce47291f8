#pragma once

class Node;

// The gold shop, the free-diamond screen and the free box, each an overlay.
Node& buildGoldShop(Node& root);
Node& buildDiamondScreen(Node& root);
Node& buildFreeBox(Node& root);

#pragma once

class Node;

// The ready screen with its shop cards, and the buy/sell dialog over it.
Node& buildReadyScreen(Node& root);
Node& buildBuySellDialog(Node& root);

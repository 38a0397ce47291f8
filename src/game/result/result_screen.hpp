#pragma once

class Node;

// The results screen and the box panel that opens over it.
Node& buildResultScreen(Node& root);
Node& buildResultBoxPanel(Node& root);

#pragma once

class Node;

// The records overlay.
Node& buildRecordsScreen(Node& root);

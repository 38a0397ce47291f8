#pragma once

class Node;

// An item button's count: the number, and the button greyed with its count dimmed while it is
// empty, so an item that cannot be used does not look live.
void showItemCount(Node* count, int n);

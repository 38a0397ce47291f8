#include "game/flight/item_count.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "game/core/ui_kit.hpp"

void showItemCount(Node* count, int n) {
    if (!count) return;
    kit::setText(count, std::to_string(n));
    bool empty = n <= 0;
    if (count->text)
        count->text->color = empty ? Color{0.6f, 0.62f, 0.68f, 0.7f} : Color{1, 1, 1, 1};
    if (Node* button = count->parent(); button && button->image)
        button->image->color = empty ? Color{0.45f, 0.47f, 0.52f, 0.8f} : Color{1, 1, 1, 1};
}

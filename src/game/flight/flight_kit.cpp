#include "game/flight/flight_kit.hpp"

#include "engine/node.hpp"
#include "game/core/app.hpp"

void playSound(AudioSource* source) {
    if (App::is_sound == 1 && source) source->play();
}

void showItemCount(Node* count, int n) {
    if (!count) return;
    setText(count, std::to_string(n));
    bool empty = n <= 0;
    if (count->text)
        count->text->color = empty ? Color{0.6f, 0.62f, 0.68f, 0.7f} : Color{1, 1, 1, 1};
    if (Node* button = count->parent(); button && button->image)
        button->image->color = empty ? Color{0.45f, 0.47f, 0.52f, 0.8f} : Color{1, 1, 1, 1};
}

void setText(Node* node, const std::string& str, const char* child) {
    if (node && child) node = node->find(child);
    if (node && node->text) node->text->str = str;
}

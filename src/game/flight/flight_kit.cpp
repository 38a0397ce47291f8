#include "game/flight/flight_kit.hpp"

#include "engine/node.hpp"
#include "game/core/app.hpp"

void playSound(AudioSource* source) {
    if (App::is_sound == 1 && source) source->play();
}

void setText(Node* node, const std::string& str, const char* child) {
    if (node && child) node = node->find(child);
    if (node && node->text) node->text->str = str;
}

#include "scene/screens.hpp"
#include "scene/ui_kit.hpp"

Node& buildGameScreen(Node& root) {
    return kit::screen(root, "ui_game");
}
Node& buildResultScreen(Node& root) {
    return kit::screen(root, "ui_result");
}
Node& buildResultBoxPanel(Node& root) {
    return kit::screen(root, "ui_result_box");
}

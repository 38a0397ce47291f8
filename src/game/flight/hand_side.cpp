#include "game/flight/hand_side.hpp"

#include "engine/scene/node.hpp"
#include "game/core/options.hpp"

namespace {

TextAlign mirroredAlign(TextAlign a) {
    if (a == TextAlign::Left) return TextAlign::Right;
    if (a == TextAlign::Right) return TextAlign::Left;
    return a;
}

void mirror(Node& n) {
    n.pos.x = -n.pos.x;
    if (n.text) n.text->align = mirroredAlign(n.text->align);
    for (const auto& child : n.children()) mirror(*child);
}

}  // namespace

void HandSide::place() {
    if (options::get().left_handed == mirrored_) return;
    for (Node* button : buttons_) mirror(*button);
    mirrored_ = !mirrored_;
}

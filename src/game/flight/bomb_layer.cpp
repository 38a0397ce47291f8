#include "game/flight/bomb_layer.hpp"

#include "engine/scene/node.hpp"
#include "game/core/options.hpp"

void BombLayer::init() {
    efx_skill->animator->play(options::flashClip("Animation1_B"), false);
    efx_skill->animator->subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void BombLayer::EventHandler(const std::string&) {
    node().setShown(false);
}

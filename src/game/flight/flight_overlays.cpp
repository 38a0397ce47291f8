#include "game/flight/flight_overlays.hpp"

#include "engine/scene/node.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/bomb_layer.hpp"
#include "game/flight/hit_kuang.hpp"
#include "game/flight/skill_layer.hpp"
#include "game/flight/ui_game.hpp"

namespace {

// The overlay's full-screen animation node, made when the flight screen has none.
Node& animationNode(Node& overlay) {
    Node* efx = overlay.find("efx_skill");
    if (!efx) {
        efx = &kit::group(overlay, "efx_skill");
        efx->size = {DESIGN_W, DESIGN_H};
    }
    if (!efx->animator) efx->animator = std::make_unique<Animator>();
    return *efx;
}

}  // namespace

void attachFlightOverlays(UI_Game& game) {
    if (game.hit_kuang) game.hit_kuang->add<HitKuang>();
    if (game.bomb_layer)
        game.bomb_layer->add<BombLayer>().efx_skill = &animationNode(*game.bomb_layer);
    if (game.skill_layer)
        game.skill_layer->add<SkillLayer>().efx_skill = &animationNode(*game.skill_layer);
}

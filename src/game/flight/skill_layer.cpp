#include "game/flight/skill_layer.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/flight/ui_game.hpp"

void SkillLayer::init(int t_index) {
    if (t_index == App::PLANE4) efx_skill->animator->play(options::flashClip("role_9"), false);
    efx_skill->animator->subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void SkillLayer::EventHandler(const std::string&) {
    if (UI_Game* game = UI_Game::share()) game->goToSkill();
    node().setShown(false);
}

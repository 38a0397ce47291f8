#include <string>

#include "engine/core/bad_argument.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/shield.hpp"
#include "game/flight/skill_layer.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr float SKILL_SHIELD_SECONDS = 10;

void playCC(Node* sp_role, int index) {
    if (SpRole* role = sp_role ? sp_role->get<SpRole>() : nullptr) role->makeCC(index);
}

}  // namespace

void UI_Game::makeSkill() {
    if (bullet_type != App::PLANE4) return;
    btn_skill->setShown(true);
    btn_skill->button->interactable = true;
    skill_delay_time = 0;
    skill_max_time = static_cast<float>(App::skill_data.cellInt(cells::skill::rampage_cooldown));
    if (App::jsy_skill_time > 0) skill_max_time = static_cast<float>(App::jsy_skill_time);
    btn_skill->image->sprite = "plane/icon_skill" + std::to_string(bullet_type) + "_0";
    if (Node* txt = btn_skill->find("txt_num")) txt->setShown(false);
    img_skill_delay->image->fill = 0;
}

void UI_Game::btnSkill() {
    if (dead_state > 0 || super_state || before_super || in_skill_item2) return;
    skill_delay_time = skill_max_time;
    btn_skill->button->interactable = false;
    if (Node* txt = btn_skill->find("txt_num")) {
        txt->setShown(true);
        kit::setText(txt, std::to_string(static_cast<int>(skill_delay_time)));
    }
    img_skill_delay->image->fill = skill_max_time > 0 ? skill_delay_time / skill_max_time : 0;
    skill_layer->setShown(true);
    skill_layer->need<SkillLayer>().init(bullet_type);
    raiseShield(*this, SKILL_SHIELD_SECONDS);
}

void UI_Game::goToSkill() {
    if (bullet_type == App::PLANE4) flyBaoZou_start();
}

void UI_Game::super_move(int time, int speed) {
    if (speed < 0 || speed > MAX_MAP_SPEED)
        throw BadArgument("UI_Game.super_move: speed is 0 to " + std::to_string(MAX_MAP_SPEED) +
                          ", not " + std::to_string(speed));
    cc_time = time;
    cc_speed = speed;
    before_super = true;
    playSound(as_cc_ready);
    playCC(sp_role, 0);
}

void UI_Game::super_move_ex() {
    playSound(as_cc_sound);
    no_enemy_time = 0;
    super_state = true;
    super_time = 0;
    super_max_time = cc_time;
    super_index = cc_speed;
    before_super = false;
    if (!enemy_layer) return;
    for (Node* n : enemy_layer->liveChildren()) {
        if (n->tag != "enemy" || !n->activeInTree()) continue;
        if (SpEnemy* enemy = n->get<SpEnemy>()) enemy->moveSuper(n->pos.y);
    }
}

void UI_Game::super_cc_over() {
    super_state = false;
    super_time = 0;
    super_index = 1;
    reliveClearScreen();
    playSound(as_mon_die);
    playCC(sp_role, 1);
}

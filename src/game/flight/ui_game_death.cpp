#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/hit_kuang.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"
#include "game/records/flight_tally.hpp"

namespace {

constexpr int PIPS = 5;
constexpr int RELIVE_DIAMONDS = 50;

void destroyTagged(Node& layer, std::initializer_list<const char*> tags) {
    Scene& scene = Engine::get().scene;
    for (Node* n : layer.liveChildren()) {
        if (!n->shown()) continue;
        for (const char* tag : tags)
            if (n->tag == tag) scene.destroy(*n);
    }
}

bool isMeteorNode(const Node& n) {
    return n.tag == "point_ys" || n.tag == "yunshi";
}

}  // namespace

void UI_Game::dealHp() {
    for (int i = 0; i < PIPS; ++i) {
        Node* pip = img_hp->find("img" + std::to_string(i));
        if (!pip) continue;
        pip->setShown(i < role_max_hp);
        pip->image->sprite = i < role_hp ? "plane/plane_blood1" : "plane/plane_blood0";
    }
}

void UI_Game::dealDead(int t_delhp) {
    Engine& eng = Engine::get();
    eng.log.info("dealDead");
    ++FlightTally::current().hits;
    hit_kuang->setShown(true);
    if (HitKuang* frame = hit_kuang->get<HitKuang>()) frame->show();
    options::buzz();
    role_hp -= t_delhp;
    dealHp();
    if (role_hp > 0) return;

    if (can_dead_count > 0) {
        can_dead_count = 0;
        addEfx_relive();
        sp_role->setShown(false);
        return;
    }

    eng.time.time_scale = 0;
    dead_state = 1;
    dead_time = 0;
    dead_delay = 0.5f;
    if (dead_jl_index > 0) {
        dead_delay = 2.5f;
        if (dead_jl_index == 1) showRelayButton(btn_dead0, 0);
        if (dead_jl_index == 10) showRelayButton(btn_dead1, 0);
        if (dead_jl_index == 11) {
            showRelayButton(btn_dead0, -90);
            showRelayButton(btn_dead1, 90);
        }
    }
    dead_jl_index = 0;
    sp_role->need<SpRole>().roleDead();
    playSound(as_role_dead);
}

void UI_Game::showRelayButton(Node* button, float x) {
    button->setShown(true);
    button->pos = {x, 0, 0};
}

void UI_Game::btnDead(int index) {
    if (index == 0 || index == 1) doDeadJieLi(index);
}

int UI_Game::pickRelayPlane(int index) const {
    std::vector<int> others;
    for (int p = 0; p < App::PLANE_NUM; ++p)
        if (App::plane_open[p] == 1 && p != App::plane_index) others.push_back(p);
    if (others.empty()) return bullet_type;
    if (index == 0) return App::RandomSortList(others).front();
    int best_plane = 0, best = 0;
    for (int p : others) {
        int value =
            (App::plane_level[p] + 1) * App::getPlaneData(p, cells::plane::attack_per_level);
        if (value > best) {
            best = value;
            best_plane = p;
        }
    }
    return best_plane;
}

void UI_Game::doDeadJieLi(int index) {
    Engine& eng = Engine::get();
    in_jl_state = true;
    btn_dead0->setShown(false);
    btn_dead1->setShown(false);
    App::addItem(index == 0 ? 3 : 4, -1);
    reliveClearScreen();
    addScreenEfx();
    dead_state = 0;
    eng.time.time_scale = 1;
    sp_role->need<SpRole>().roleRelive();
    bullet_type = pickRelayPlane(index);
    eng.tweens.moveY(*sp_role, -700, 0.1f).onComplete([this] { jlMoveOver(); });
}

void UI_Game::jlMoveOver() {
    initPlane();
    Engine::get().tweens.moveY(*sp_role, -350, 0.1f).onComplete([this] { jlMoveOver2(); });
}

void UI_Game::jlMoveOver2() {
    in_jl_state = false;
}

void UI_Game::planeRelive() {
    sp_role->setShown(true);
    sp_role->need<SpRole>().roleRelive();
    role_hp = App::skill_data.cellInt(cells::skill::extra_life_hp);
    dealHp();
    addScreenEfx();
    reliveClearScreen();
}

void UI_Game::makeOver() {
    Engine::get().time.time_scale = 0;
    if (can_relive_num <= 0)
        relive_layer->setShown(true);
    else
        gameOver();
}

void UI_Game::btnRelive(int index) {
    switch (index) {
        case 0:
            gameOver();
            break;
        case 1:
            if (App::total_diamond < RELIVE_DIAMONDS) {
                App::makeMoney(1);
            } else {
                App::addMoney(1, -RELIVE_DIAMONDS);
                gameRelive();
            }
            break;
        case 2:
            App::ShowRewardVideo(2);
            break;
        default:
            break;
    }
}

void UI_Game::gameRelive() {
    relive_layer->setShown(false);
    can_relive_num += 1;
    ++FlightTally::current().relives;
    sp_role->need<SpRole>().roleRelive();
    role_hp = role_max_hp;
    dealHp();
    dead_state = 0;
    Engine::get().time.time_scale = 1;
    addScreenEfx();
    reliveClearScreen();
}

void UI_Game::gameOver() {
    relive_layer->setShown(false);
    sp_role->setShown(false);
    Engine::get().time.time_scale = 1;
    addBomb(0, sp_role->pos.x, sp_role->pos.y);
    dead_state = 3;
}

void UI_Game::reliveClearScreen() {
    destroyTagged(*bullet_layer_role, {"bullet_role"});
    for (Node* n : enemy_layer->liveChildren())
        if (n->shown() && n->tag == "enemy")
            if (SpEnemy* e = n->get<SpEnemy>()) e->enemy_hp = 0;
    for (Node* n : yunshi_layer->liveChildren()) {
        if (!n->shown() || !isMeteorNode(*n)) continue;
        ys_state = false;
        Engine::get().scene.destroy(*n);
    }
}

// The run-start clear also takes the hit sparks of the enemy layer and the eat effects and
// boxes of the item layer: their animations stand still while the flight screen is hidden, so
// without this they would reappear in the next flight.
void UI_Game::clearScreen() {
    destroyTagged(*bullet_layer_role, {"bullet_role"});
    destroyTagged(*yunshi_layer, {"point_ys", "yunshi"});
    for (Node* layer : {enemy_layer, item_layer, game_layer})
        for (Node* n : layer->liveChildren())
            if (n->tag != "layer") Engine::get().scene.destroy(*n);
}

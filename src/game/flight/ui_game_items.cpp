#include <cmath>
#include <vector>

#include "engine/core/bad_argument.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/bomb_layer.hpp"
#include "game/flight/efx.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/item_count.hpp"
#include "game/flight/shield.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/ui_game.hpp"
#include "game/records/flight_tally.hpp"

namespace {

struct Explosion {
    AudioSource* UI_Game::*sound;
    const char* efx_template;
    const char* clip;
    int drops;
    int draw;
};

// By explosion kind: the player's plane, ordinary enemies and the boss, the wave leader, the
// box enemy, the special enemies.
const Explosion EXPLOSIONS[] = {
    {&UI_Game::as_bomb00, "pre/efx_bomb2", "bomb1", 0, 0},
    {&UI_Game::as_mon_die, "pre/efx_bomb1", "bomb2", 1, 0},
    {&UI_Game::as_enemy_bomb, "pre/efx_bomb100", "Animation1_mid", 1, 0},
    {&UI_Game::as_box_dead, "pre/efx_bomb1", "bomb1", 8, 1},
    {&UI_Game::as_mon_die, "pre/efx_bomb100", "Animation1_mid", 1, 0},
};

// The box enemy's draw: coins, the two bigger gems and the shield.
const std::vector<int> BOX_DRAW = {0, 6, 7, 8};

constexpr float SCATTER_TORQUE = 200.f;
constexpr int MAX_BOXES = 9;
constexpr float BOX_FLIGHT_SECONDS = 0.5f;

}  // namespace

void UI_Game::addBomb(int index, float mx, float my) {
    if (index < 0 || index >= static_cast<int>(std::size(EXPLOSIONS))) return;
    const Explosion& e = EXPLOSIONS[index];
    playSound(this->*e.sound);
    float rot = static_cast<float>(Engine::get().random.range(0, 360));
    spawnEfx(e.efx_template, game_layer, {mx, my, 0}, e.clip, rot);
    if (e.drops > 0) addItem(e.drops, mx, my, e.draw);
}

void UI_Game::addItem(int t_count, float mx, float my, int t_type) {
    // A wreck drops a handful; the bound keeps a script's count from filling the memory.
    constexpr int MOST = 100;
    if (t_count < 0 || t_count > MOST)
        throw BadArgument("UI_Game.addItem: t_count is 0 to " + std::to_string(MOST) + ", not " +
                          std::to_string(t_count));
    Engine& eng = Engine::get();
    for (int i = 0; i < t_count; ++i) {
        int kind = getItemIndex(t_type);
        Node* item = item_layer ? eng.scene.instantiate("pre/sp_item" + std::to_string(kind),
                                                        *item_layer, {mx, my, 0})
                                : nullptr;
        if (!item) return;
        item->need<SpItem>().in_xxx = 0;
        // Drops lean towards the middle of the screen, so they stay catchable.
        int c = eng.random.range(-20, 20);
        if (mx < 0) c = eng.random.range(-20, 0);
        if (mx > 0) c = eng.random.range(0, 20);
        float rad = static_cast<float>(c) * 3.14159265f / 180.f;
        float d = static_cast<float>(eng.random.range(200, 250));
        item->body->addForce(Vec2{-std::sin(rad), std::cos(rad)} * d);
        item->body->addTorque(c > 0 ? SCATTER_TORQUE : -SCATTER_TORQUE);
    }
}

int UI_Game::getItemIndex(int t_type) {
    std::vector<int> kinds;
    if (t_type == 0) {
        int n = static_cast<int>(App::item_data.cellCount(cells::pickup::weight));
        for (int k = 0; k < n; ++k) kinds.push_back(k);
    } else if (t_type == 1) {
        kinds = BOX_DRAW;
    } else {
        throw BadArgument("UI_Game.getItemIndex: there is no draw " + std::to_string(t_type) +
                          " (0 or 1)");
    }
    // Each kind holds as many lots as its weight, and the draw is the first lot of the lots
    // shuffled as App::RandomSortList shuffles: each lot in turn goes to a random place of
    // those before it, the front when that place is 0. Only the front is kept, from the very
    // same draws.
    Random& random = Engine::get().random;
    int front = -1, lots = 0;
    for (int k : kinds)
        for (int w = App::item_data.cellInt(cells::pickup::weight, k); w > 0; --w, ++lots)
            if (random.range(0, lots + 1) == 0) front = k;
    if (lots == 0)
        throw DataError(App::item_data.name, cells::pickup::weight.row,
                        kinds.empty() ? 0 : kinds.front(),
                        "every drop weight of draw " + std::to_string(t_type) + " is 0");
    return front;
}

void UI_Game::addEat(int index, float mx, float my) {
    Node* eat = spawnEfx("pre/efx_eat", item_layer, {mx, my, 0}, "eat_item");
    switch (index) {
        case 0:
            if (eat) eat->scale = {75, 75, 0};
            game_get_gold += 1;
            kit::setText(txt_gold, std::to_string(game_get_gold));
            playSound(as_get_coin);
            break;
        case 1:
            if (eat) eat->scale = {100, 100, 0};
            game_item1_num += 1;
            showItemCount(txt_item1_num, game_item1_num);
            playSound(as_get_item);
            break;
        case 2:
            game_item2_num += 1;
            showItemCount(txt_item2_num, game_item2_num);
            playSound(as_get_item);
            break;
        case 3:
            double_bullet = true;
            double_bullet_time = 0;
            double_bullet_delay = 10;
            playSound(as_get_item);
            break;
        case 4:
            if (!super_state) {
                cc_bs = 1;
                super_move(cc_dj_bs * 50, 5);
            }
            playSound(as_get_item);
            break;
        case 5:
        case 6:
        case 7:
            game_get_gold += index * 10 - 40;
            kit::setText(txt_gold, std::to_string(game_get_gold));
            playSound(as_get_bs);
            break;
        case 8:
            if (!super_state) addEfx_item("txt", mx, my);
            raiseShield(*this, 5);
            playSound(as_get_item);
            break;
        case 9:
            if (!super_state) addEfx_item("blood", mx, my);
            if (role_hp < role_max_hp) {
                role_hp += 1;
                dealHp();
            } else {
                raiseShield(*this, 3);
            }
            playSound(as_get_item);
            break;
        default:
            break;
    }
}

void UI_Game::btnItem(int index) {
    if (dead_state > 0 || super_state || before_super || in_skill_item2) return;
    if (index == 0) {
        if (game_item1_num <= 0) return;
        game_item1_num -= 1;
        ++FlightTally::current().items;
        showItemCount(txt_item1_num, game_item1_num);
        cc_bs = 1;
        super_move(cc_dj_bs * ((App::daoju_power[0] * 50 + 5000) / 100), 5);
    } else if (index == 1) {
        dealZhaDan();
    }
}

void UI_Game::dealZhaDan() {
    if (game_item2_num <= 0) return;
    game_item2_num -= 1;
    ++FlightTally::current().items;
    showItemCount(txt_item2_num, game_item2_num);
    dealZhaDanEx();
}

void UI_Game::dealZhaDanEx() {
    options::buzz();
    in_skill_item2 = true;
    skill_item2_time = 0;
    no_enemy_time = 1;
    if (bomb_layer) {
        bomb_layer->setShown(true);
        bomb_layer->need<BombLayer>().init();
    }
    reliveClearScreen();
    playSound(as_mon_die);
}

void UI_Game::add_Jsy_Box(Vec3 pos) {
    if (App::every_time_jsybox_num >= MAX_BOXES || !item_layer) return;
    Engine& eng = Engine::get();
    Node* box = eng.scene.instantiate("pre/sp_box", *item_layer, pos);
    if (!box) return;
    App::every_time_jsybox_num += 1;
    // The counter sits in the heads-up display; its place is taken in the pickups' own frame.
    Vec2 target = img_box ? img_box->worldPos() - item_layer->worldPos() : Vec2{pos.x, pos.y};
    NodeHandle h = box->handle();
    eng.tweens.moveLocal(*box, {target.x, target.y, 0}, BOX_FLIGHT_SECONDS).onComplete([this, h] {
        if (Node* b = h.get()) boxMoveOver(*b);
    });
}

void UI_Game::boxMoveOver(Node& obj) {
    dealBoxNum();
    Engine::get().scene.destroy(obj);
}

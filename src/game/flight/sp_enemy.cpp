#include "game/flight/sp_enemy.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/ui_game.hpp"
#include "game/records/flight_tally.hpp"

namespace {

// Enemies take no damage while they are still above the visible field.
constexpr float DAMAGE_LINE_Y = 550;
constexpr float REMOVE_Y = -700;

float sprintFall() {
    return App::all_data.cellFloat(cells::all::sprint_fall_time);
}

// Fall time of kinds 0 to 21: quicker with each difficulty level.
float normalFall() {
    if (UI_Game::super_state) return sprintFall();
    const Table& all = App::all_data;
    return all.cellFloat(cells::all::fall_time) -
           all.cellFloat(cells::all::fall_time_per_level) * static_cast<float>(UI_Game::speed_up);
}

int bossHp(int distance) {
    int q = distance / 10000;
    return q < 4 ? q * 1000 + 1000 : 5000;
}

void setSprite(Node* n, const std::string& sprite) {
    if (!n) return;
    n->image->sprite = sprite;
    n->setNativeSize();
}

}  // namespace

void SpEnemy::init(int index) {
    Engine& eng = Engine::get();
    enemy_index = index;
    if (index == BOSS_KIND) UI_Game::share()->bosses.push_back(node().handle());
    enemy_state = 0;
    counter_enemy = 0;
    if (hp_lan) hp_lan->setShown(false);
    int d = UI_Game::role_move_distance;
    auto fall = [&](float secs, float to) {
        move_time = secs;
        return eng.tweens.moveY(node(), to, move_time);
    };
    auto setHp = [&](int hp) { enemy_max_hp = enemy_hp = hp; };

    if (index <= 21) {
        setSprite(img_enemy, "enemy/enemy" + std::to_string(index));
        setSprite(img_shadow, "enemy/shadow" + std::to_string(index));
        if (node().collider && img_enemy) node().collider->size = img_enemy->size;
        setHp(index < 20 ? App::enemy_data.cellInt(cells::enemy::hp, index)
                         : ENEMY_HP_EX[index - 20]);
        if (index == 9) {
            const Table& all = App::all_data;
            int from = all.cellInt(cells::all::kind9_harden_from);
            int step = all.cellInt(cells::all::kind9_harden_step);
            if (d > from && step != 0) {
                int gain = (d - from) / step * step;
                enemy_max_hp += gain;
                enemy_hp += gain;
            }
        }
        fall(normalFall(), born_y - 1500);
    } else if (index == 22) {
        setHp(ENEMY_HP_EX[2]);
        fall(UI_Game::super_state ? sprintFall() : 3.5f, 0).onComplete([h = node().handle()] {
            if (Node* n = h.get()) n->need<SpEnemy>().enemyActOver();
        });
    } else if (index == 25 || index == 26) {
        setHp(ENEMY_HP_EX[index - 20]);
        fall(UI_Game::super_state ? sprintFall() : 2.f, born_y - 1500);
    } else if (index == 24) {
        setHp(ENEMY_HP_EX[4]);
        fall(UI_Game::super_state ? sprintFall() : 7.f, born_y - 1500);
    } else if (index == 23) {
        setHp(bossHp(d));
        eng.tweens.moveY(node(), born_y - 300, 1.f);
        enemy_state = 1;
        counter_enemy = 0;
    }
    if (img_hp) img_hp->image->fill = 1;
}

void SpEnemy::enemyActOver() {
    if (enemy_index != 22) return;
    enemy_state = 1;
    counter_enemy = 0;
}

void SpEnemy::moveSuper(float t_offy) {
    Engine& eng = Engine::get();
    float secs = sprintFall();
    eng.tweens.kill(node());
    eng.tweens.moveY(node(), t_offy - 1500, secs);
}

void SpEnemy::moveOver() {
    remove();
}

// Takes the enemy off the field. A boss that goes without dying must not hold back the next
// one: the boss counter only runs while no boss is flagged alive.
void SpEnemy::remove() {
    if (enemy_index == 23) UI_Game::is_enemy_alive23 = 0;
    Engine& eng = Engine::get();
    eng.tweens.kill(node());
    eng.scene.destroy(node());
}

void SpEnemy::die() {
    UI_Game* game = UI_Game::share();
    FlightTally& tally = FlightTally::current();
    ++tally.kills;
    if (enemy_index == 23) ++tally.bosses;
    float x = node().pos.x, y = node().pos.y;
    if (enemy_index < 20 || enemy_index > 26) {
        game->addBomb(1, x, y);
    } else if (enemy_index == 20) {
        for (Node* n : game->enemy_layer->liveChildren()) {
            if (n->tag != "enemy") continue;
            SpEnemy* other = n->get<SpEnemy>();
            if (other && other->enemy_index <= 21 && other->enemy_bo_index == enemy_bo_index)
                other->enemy_hp = 0;
        }
        game->addBomb(2, x, y);
    } else if (enemy_index == 21) {
        game->addBomb(3, x, y);
    } else if (enemy_index == 23) {
        UI_Game::is_enemy_alive23 = 0;
        game->add_Jsy_Box(node().pos);
        game->addBomb(1, x, y);
    } else {
        game->addBomb(4, x, y);
    }
    remove();
}

void SpEnemy::fixedTick() {
    if (enemy_hp != enemy_max_hp) {
        if (hp_lan) hp_lan->setShown(true);
        if (img_hp)
            img_hp->image->fill = static_cast<float>(enemy_hp) / static_cast<float>(enemy_max_hp);
    }
    if (enemy_hp <= 0) die();
    if (node().pos.y <= REMOVE_Y) remove();
    float dt = Engine::get().time.fixed_delta;
    counter_enemy += dt;
    if (enemy_index == 22 && counter_enemy > 2 && enemy_state == 1) {
        enemy_state = 2;
        counter_enemy = 0;
        Engine::get().tweens.moveY(node(), -710, move_time);
    }
    if (enemy_index == 23) {
        if (enemy_state == 1 && counter_enemy > 2) {
            enemy_state = 2;
            counter_enemy = 0;
            UI_Game::share()->addEnemyBullet(1, node());
        } else if (enemy_state == 2 && counter_enemy > 3) {
            enemy_state = 1;
            counter_enemy = 0;
        }
    }
}

void SpEnemy::onTrigger(Node& other) {
    if (other.tag != "bullet_role") return;
    if (node().pos.y <= DAMAGE_LINE_Y) {
        UI_Game::share()->addHit(other.pos.x, other.pos.y);
        if (BulletRole* b = other.get<BulletRole>())
            enemy_hp -= b->del_hp * (App::jsy_add_fly_atk + 100) / 100;
    }
    Engine& eng = Engine::get();
    eng.tweens.kill(other);
    eng.scene.destroy(other);
}

#include <array>
#include <cmath>
#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr std::array<float, 5> LANE_X{-256, -128, 0, 128, 256};

// The five kinds of a normal wave before shuffling: every 250 of distance one more slot moves
// up one kind, until four slots hold kind 9. The fifth slot always holds kind 0.
std::vector<int> waveKinds(int d) {
    if (d < 500) return {0, 0, 0, 0, 0};
    if (d < 1000) return {1, 0, 0, 0, 0};
    if (d < 1500) return {1, 1, 0, 0, 0};
    if (d < 2000) return {1, 1, 1, 0, 0};
    if (d < 2250) return {2, 2, 2, 2, 0};
    if (d >= 9250) return {9, 9, 9, 9, 0};
    int k = (d + 750) / 1000;
    std::vector<int> kinds{k, k - 1, k - 1, k - 1, 0};
    if (d >= 1000 * k - 500) kinds[1] = k;
    if (d >= 1000 * k - 250) kinds[2] = k;
    if (d >= 1000 * k) kinds[3] = k;
    return kinds;
}

// While a bomb holds the enemies back, a due spawn is skipped and the pause shrinks again.
bool heldBack() {
    if (UI_Game::no_enemy_time <= 0) return false;
    UI_Game::no_enemy_time -= Engine::get().time.fixed_delta;
    return true;
}

}  // namespace

Node* UI_Game::spawnEnemy(int kind, float x, float y, const std::string& path) {
    Node* n = Engine::get().scene.instantiate(path, *enemy_layer, {x, y, 0});
    if (!n) return nullptr;
    SpEnemy* e = n->get<SpEnemy>();
    e->born_y = y;
    e->init(kind);
    return n;
}

void UI_Game::addEnemy() {
    if (heldBack()) return;
    enemy_out_count += 1;
    std::vector<int> kinds = App::RandomSortList(waveKinds(role_move_distance));
    if (is_enemy_alive20 == 1) {
        kinds[0] = 20;
        is_enemy_alive20 = 0;
    }
    if (is_enemy_alive21 == 1) {
        kinds[1] = 21;
        is_enemy_alive21 = 0;
    }
    int pattern = Engine::get().random.range(0, 5);
    std::array<float, 5> heights{};
    for (int s = 0; s < 5; ++s)
        heights[s] = App::offy_data.cellFloat(cells::wave::slot_offset[s], pattern) + 740;
    for (int s = 0; s < 5; ++s)
        if (Node* n = spawnEnemy(kinds[s], LANE_X[s], heights[s], "pre/sp_enemy"))
            n->need<SpEnemy>().enemy_bo_index = enemy_out_count;
}

void UI_Game::addSpecial(int kind, float spread, float y) {
    if (heldBack()) return;
    float x = spread * static_cast<float>(Engine::get().random.range(-1, 2));
    spawnEnemy(kind, x, y, "pre/sp_enemy" + std::to_string(kind));
}

void UI_Game::addEnemy22() {
    addSpecial(22, 200, 700);
}

void UI_Game::addEnemy23() {
    if (heldBack()) return;
    is_enemy_alive23 = 1;
    enemy_out_count += 1;
    if (Node* n = spawnEnemy(23, 0, 740, "pre/sp_enemy23"))
        n->need<SpEnemy>().enemy_bo_index = enemy_out_count;
    playSound(as_diyu_chuxian);
}

void UI_Game::addEnemy24() {
    addSpecial(24, 120, 700);
}

void UI_Game::addEnemy25() {
    addSpecial(25, 120, 700);
}

void UI_Game::addEnemy26() {
    addSpecial(26, 200, 700);
}

void UI_Game::addEnemyBullet(int type, Node& sp_enemy) {
    Engine& eng = Engine::get();
    float ex = sp_enemy.pos.x, ey = sp_enemy.pos.y;
    if (type != 1) return;
    float px = sp_role->pos.x, py = sp_role->pos.y;
    float my = ey - 40;
    // The boss sees the plane under this angle from straight down; a plane at the muzzle's
    // own height gives a horizontal shot, and one exactly on the muzzle a straight one.
    float quotient = (px - ex) / (my - py);
    double theta = std::isnan(quotient) ? 0.0 : std::atan(static_cast<double>(quotient));
    const float reach = static_cast<float>(App::GAME_HHH);
    for (float offset : {-40.f, 40.f}) {
        Node* b = eng.scene.instantiate("pre/enemy_b14", *bullet_layer_enemy, {ex + offset, my, 0});
        if (!b) continue;
        BulletEnemy* be = b->get<BulletEnemy>();
        be->born_y = my;
        be->init();
        double phi =
            static_cast<double>(static_cast<float>(theta) / -0.017453292f) * 0.017453292519943295;
        Vec3 to{-reach * static_cast<float>(std::sin(phi)) + offset,
                -(reach * static_cast<float>(std::cos(phi))), 0};
        eng.tweens.moveLocal(*b, to, 2.5f).onComplete([h = b->handle()] {
            if (Node* n = h.get()) n->need<BulletEnemy>().moveOver();
        });
    }
    playSound(as_diyu_bullet);
}

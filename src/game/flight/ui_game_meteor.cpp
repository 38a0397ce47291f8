#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/sp_ys.hpp"
#include "game/flight/sp_yunshi_point.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr int COLUMNS = 5;
// The five-meteor strike's warnings start this far apart, in a random column order.
constexpr float WAVE_GAP_SECONDS = 0.3f;

float columnX(int k) {
    return 115.f * static_cast<float>(k) - 230.f;
}

void addPoint(Node* layer, int column, float wait) {
    if (!layer) return;
    Node* p = Engine::get().scene.instantiate("pre/sp_point_ys", *layer, {columnX(column), 0, 0});
    if (p) p->need<SpYunshiPoint>().init(wait);
}

}  // namespace

void UI_Game::initYS(int index) {
    std::vector<int> order = App::RandomSortList(std::vector<int>{0, 1, 2, 3, 4});
    if (index == 0) {
        addPoint(yunshi_layer, order[0], 0);
    } else if (index == 1) {
        for (int i = 0; i < 3; ++i) addPoint(yunshi_layer, order[i], 0);
    } else if (index == 2) {
        for (int k = 0; k < COLUMNS; ++k)
            addPoint(yunshi_layer, k, static_cast<float>(order[k]) * WAVE_GAP_SECONDS);
    }
    ys_state = true;
}

void UI_Game::addYunShi(float px, float py) {
    if (!yunshi_layer) return;
    Node* meteor = Engine::get().scene.instantiate("pre/sp_yunshi", *yunshi_layer, {px, py, 0});
    if (meteor) meteor->need<SpYS>().init();
    playSound(as_meteor);
}

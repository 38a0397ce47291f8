#include "game/flight/flight_status.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"

namespace flight {

Node* screen() {
    App* app = App::share();
    return app && app->ui_game && app->ui_game->activeInTree() ? app->ui_game : nullptr;
}

Status status() {
    Status s;
    s.shown = screen() && UI_Game::share();
    if (!s.shown) return s;
    s.flying = UI_Game::dead_state == 0;
    s.hp = UI_Game::role_hp;
    s.bombs = UI_Game::game_item2_num;
    return s;
}

Node* button(std::string_view path) {
    Node* flight = screen();
    return flight ? flight->find(path) : nullptr;
}

void pause() {
    if (UI_Game* game = UI_Game::share()) game->btnPause(0);
}

}  // namespace flight

#include "game/flight/flight_hints.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/flight/ui_game.hpp"

// How long the item hint stays when the player does not press the button.
static constexpr float ITEMS_SECONDS = 4.f;

void FlightHints::begin() {
    Prefs& prefs = Engine::get().prefs;
    hint_items->setShown(false);
    items_left_ = 0;
    steer_seen_ = false;
    bool show = prefs.getInt("hint_steer", 0) != 1;
    hint_steer->setShown(show);
    if (show) prefs.setInt("hint_steer", 1);
}

void FlightHints::pointAt(const Node& button) {
    Node* arrow = hint_items->find("img_arrow");
    Node* text = hint_items->find("tip");
    arrow->pos = {button.pos.x, button.pos.y + button.size.y / 2 + 50, 0};
    // The text stays on the screen whichever side the button is.
    float limit = DESIGN_W / 2 - text->size.x / 2 - 10;
    text->pos = {std::clamp(button.pos.x, -limit, limit), arrow->pos.y + 80, 0};
}

void FlightHints::fixedTick() {
    if (hint_steer->shown()) {
        // A drag, not a touch: the plane moves only with the finger.
        Vec2 p = Engine::get().input.position();
        if (!UI_Game::pressBtn) {
            steer_seen_ = false;
        } else if (!steer_seen_) {
            steer_seen_ = true;
            press_from_ = p;
        } else if (p.x != press_from_.x || p.y != press_from_.y) {
            hint_steer->setShown(false);
        }
    }
    if (hint_items->shown()) {
        items_left_ -= Engine::get().time.fixed_delta;
        if (items_left_ <= 0 || UI_Game::dead_state != 0) hint_items->setShown(false);
        return;
    }
    if (UI_Game::dead_state != 0) return;
    Node* usable = UI_Game::game_item1_num > 0   ? btn_item0
                   : UI_Game::game_item2_num > 0 ? btn_item1
                                                 : nullptr;
    if (!usable) return;
    Prefs& prefs = Engine::get().prefs;
    if (prefs.getInt("hint_items", 0) == 1) return;
    prefs.setInt("hint_items", 1);
    pointAt(*usable);
    items_left_ = ITEMS_SECONDS;
    hint_items->setShown(true);
}

#pragma once

#include "automation/flight_scenario.hpp"
#include "game/flight/ui_game.hpp"
#include "game_fixture.hpp"

// A flight started as a player starts one, with the run controller at hand.
class FlightTest : public GameTest {
  protected:
    void startFlight(const FlightScenario& scenario = {}) {
        ASSERT_TRUE(scenario.start(session->host()));
    }
    UI_Game& game() { return *UI_Game::share(); }
    // One fixed-step tick of the controller alone, as the loop would run it.
    void tick() {
        eng().dispatch([&] { game().fixedTick(); });
    }
    // A tick on which the pace accumulator is due.
    void paceStep() {
        game().counter_move = 0.03f;
        tick();
    }
    size_t count(const std::string& tag) {
        return sim({{"op", "find"}, {"tag", tag}})["nodes"].size();
    }
};

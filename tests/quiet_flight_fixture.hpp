#pragma once

#include <map>
#include <string>
#include <vector>

#include "flight_fixture.hpp"
#include "game/core/app.hpp"

// A flight in which nothing comes and the plane does not fire, so a test sees only what it
// makes happen; the loop runs one fixed step per frame.
class QuietFlightTest : public FlightTest {
  protected:
    void startQuietFlight() {
        startFlight();
        game().can_shoot = 0;
        UI_Game::no_enemy_time = 1e6f;
        App::is_sound = 1;
        sim({{"op", "sounds"}});
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) eng().frame(eng().time.fixed_delta);
    }
    // Plays by audio source since the last call.
    std::map<std::string, int> plays() {
        std::map<std::string, int> n;
        auto answer = sim({{"op", "sounds"}});
        for (auto& e : answer["sounds"])
            if (e["op"] == "play") ++n[e["source"].get<std::string>()];
        return n;
    }
    std::vector<Node*> childrenNamed(Node* layer, const std::string& name) {
        std::vector<Node*> out;
        for (Node* n : layer->liveChildren())
            if (n->name == name) out.push_back(n);
        return out;
    }
};

#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "automation/sim_session.hpp"

// A flight of the real game on the headless backend, started as a player starts one: the store
// holds the plane, the menu opens, the ready screen's fight button starts the run. The
// benchmarks then hold it at one load while they time its steps.
class FlightScenario {
  public:
    // Plane 0-4 at a stored level (-1: the plane's top level); the plane cannot die, so the run
    // stays in flight, and sound is off, so the recorded sounds do not pile up.
    FlightScenario(int plane, int level);
    ~FlightScenario();

    // Moves the run to `distance` and flies `seconds` there, so that its waves build up; the
    // distance then stays pinned, so the load stays that of the distance.
    void flyAt(int distance, double seconds);
    // Plane 4's rampage with double fire, a boss and a five-meteor strike, each started again
    // when it runs out.
    void keepPeak();
    // One 0.02 s frame: one fixed step, then the frame tick, tweens and animations.
    void step();

    bool flying() const;
    // Nodes alive in the whole scene (hidden screens too), and those active this step.
    size_t liveNodes() const;
    size_t activeNodes() const;
    size_t colliders() const;

  private:
    void keepAlive();
    void rearmPeak();
    void request(const nlohmann::json& req);
    // Past the one-second logo: the main menu is open.
    void toMenu();
    void call(const std::string& target, nlohmann::json args = nlohmann::json::array());

    std::unique_ptr<SimSession> session_;
    int pinned_distance_ = 0;
    bool peak_ = false;
};

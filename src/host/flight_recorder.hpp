#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/replay.hpp"

class Engine;
class Node;

// Records every flight the host plays, from the ready screen to the results: the state the
// ready screen's first frame starts from, then each frame's step, what the player did before it
// and what was done after it. Starting on the ready screen keeps every press that leads into the
// flight, however many frames it was held. It only reads the game (the random engine
// included), so a recorded game plays as an unrecorded one.
class FlightRecorder {
  public:
    using Finished = std::function<void(Replay&&)>;
    explicit FlightRecorder(Finished on_flight) : on_flight_(std::move(on_flight)) {}

    // Called by the host.
    void attach(Engine& eng, unsigned seed);
    void beforeFrame(Engine& eng, double seconds);
    void afterFrame(Engine& eng);
    void videoEnded(const std::string& placement, AdResult result);
    void pointer(uint8_t phase, float x, float y) { pending_.push_back({phase, x, y}); }

    // Done between frames, each an event after the last frame: the flight quit from outside
    // (Host::quitFlight), a button pressed at once rather than touched (a key, a pad's button),
    // a script's call (its operation and its arguments as JSON text).
    void quit(Engine& eng);
    void pressed(Engine& eng, const Node& button);
    void called(Engine& eng, const std::string& operation, const std::string& args);

  private:
    void betweenFrames(Engine& eng, Replay::Event event);
    // Ends the recording once the game has left the ready screen and the flight: kept when the
    // flight reached its results, dropped otherwise.
    void settle(Engine& eng);

    Finished on_flight_;
    unsigned seed_ = 1;
    std::optional<Replay> flight_;  // from the ready screen on
    bool flew_ = false;             // the flight screen has been up
    std::vector<Replay::Pointer> pending_;
    std::optional<Replay::Video> video_;
};

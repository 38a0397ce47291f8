#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/replay.hpp"

class Engine;

// Records every flight the host plays, from the fight button to the results: the state on the
// ready screen just before it, then each frame's step and what the player did. It only reads
// the game (the random engine included), so a recorded game plays as an unrecorded one.
class FlightRecorder {
  public:
    using Finished = std::function<void(Replay&&)>;
    explicit FlightRecorder(Finished on_flight) : on_flight_(std::move(on_flight)) {}

    // Called by the host.
    void attach(Engine& eng, unsigned seed);
    void beforeFrame(Engine& eng, double seconds);
    void afterFrame(Engine& eng);
    // The flight was quit between frames (Host::quitFlight): its recording ends with the last
    // frame, and a player quits it there too.
    void quitBetweenFrames(Engine& eng);
    void videoEnded(const std::string& placement, AdResult result);
    void pointer(uint8_t phase, float x, float y) { pending_.push_back({phase, x, y}); }
    // A flight button clicked at once rather than touched (a key stands for it).
    void click(const std::string& name) { clicks_.push_back(name); }

  private:
    void finish(Engine& eng, Replay::Ending ending);

    Finished on_flight_;
    unsigned seed_ = 1;
    std::optional<Replay> start_;   // this frame's start, while the ready screen is up
    std::optional<Replay> flight_;  // the flight under way
    Replay::Frame frame_;           // the frame running now
    std::vector<Replay::Pointer> pending_;
    std::optional<Replay::Video> video_;
    std::vector<std::string> clicks_;
};

#pragma once

#include <memory>

class Host;

// A flight of the real game on the headless backend, started by the shared flight scenario, then
// held at one load while the benchmarks time its steps.
class HeldFlight {
  public:
    // Plane 0-4 at a stored level (-1: the plane's top level); the plane cannot die, so the run
    // stays in flight, and sound is off, so the recorded sounds do not pile up.
    HeldFlight(int plane, int level);
    ~HeldFlight();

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

    std::unique_ptr<Host> host_;
    int pinned_distance_ = 0;
    bool peak_ = false;
};

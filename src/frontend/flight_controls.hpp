#pragma once

#include "engine/math.hpp"

class Engine;

// What the desktop's keys do in a flight, free of any window system so tests can drive it.

// Opens the pause panel when the plane is flying normally: no death sequence, time running,
// no panel over the field. Returns whether it paused.
bool pauseFlight(Engine& eng);

// Presses a button of the flight screen (a path under it) as a touch on its centre would: only
// when it is shown, interactable and nothing covers it. Returns whether it was pressed.
bool pressFlightButton(Engine& eng, const char* path);

// A virtual finger on the steering pad, dragged while a direction is held.
class KeySteering {
  public:
    // Design units a held key drags per second: crossing the screen takes about a second.
    static constexpr float SPEED = 620;

    // `dir` has components -1, 0 or 1 (x right, y up); a held real pointer takes precedence.
    void update(Engine& eng, Vec2 dir, double real_seconds, bool pointer_held);

  private:
    bool dragging_ = false;
    Vec2 finger_;
};

#pragma once

#include <SDL.h>

#include "platform/math.hpp"

class Engine;

// The desktop's keys in a flight. Arrows or WASD steer by dragging the steering pad like a
// finger; Space, Shift and E press the bomb, sprint and skill buttons, and only when a touch
// on that button would reach it. Esc, P and losing the window's focus open the pause panel
// while the plane flies normally.
class FlightKeys {
  public:
    void keyDown(Engine& eng, SDL_Keycode key, bool repeat);
    void keyUp(SDL_Keycode key);
    void focusLost(Engine& eng);
    // Moves the virtual finger of the steering keys; `pointer_held`: a real one has the pad.
    void update(Engine& eng, double real_seconds, bool pointer_held);

  private:
    Vec2 direction() const;
    bool held_[4] = {false, false, false, false};  // left, right, up, down
    bool dragging_ = false;
    Vec2 finger_;
};

// Opens the pause panel when the plane is flying normally: no death sequence, time running,
// no panel over the field. Returns whether it paused.
bool pauseFlight(Engine& eng);

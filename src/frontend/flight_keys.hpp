#pragma once

#include <SDL.h>

#include "flight_controls.hpp"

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
    // Which of left, right, up, down a key steers; -1 for none.
    static int steerIndex(SDL_Keycode key);
    bool held_[4] = {false, false, false, false};
    KeySteering steering_;
};

#pragma once

#include <functional>

#include "engine/core/math.hpp"

class Engine;
class Node;

// What the desktop's keys do in a flight, free of any window system so tests can drive it.

// Opens the pause panel when the plane is flying normally: no death sequence, time running,
// no panel over the field. Returns whether it paused.
bool pauseFlight(Engine& eng);

// The middle of the design screen, where virtual fingers land on the steering pad.
inline constexpr Vec2 FIELD_MIDDLE{DESIGN_W / 2, DESIGN_H / 2};

// The flight screen, when it is up.
Node* flightScreen();

// Whether the plane is in play: the flight screen is up and a touch in its middle would land on
// the steering pad (no panel covers the field).
bool flightInPlay(Engine& eng);

// Presses a button as a touch on its centre would: only when it is shown, interactable and
// nothing covers it. Returns whether it was pressed.
bool pressButton(Engine& eng, Node* button);
// The same for a button of the flight screen (a path under it).
bool pressFlightButton(Engine& eng, const char* path);

// Told of every button the keys and pads press, once pressed (the flight's pause button for
// the pause), so that a recording holds them; none by default.
void setPressObserver(std::function<void(Node& button)> observer);

// A virtual finger on the steering pad, dragged while a direction is held.
class KeySteering {
  public:
    // Design units a held key drags per second: crossing the screen takes about a second.
    static constexpr float SPEED = 620;

    // `dir` (x right, y up) drags at full speed when it is 1 long or longer (a held key, a
    // diagonal of two), slower when shorter (a stick tilted part way); a held real pointer takes
    // precedence.
    void update(Engine& eng, Vec2 dir, double real_seconds, bool pointer_held);

  private:
    bool dragging_ = false;
    Vec2 finger_;
};

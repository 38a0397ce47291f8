#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "engine/platform/input.hpp"

class Engine;

// A wide window or page shows the design screen between two bands. A finger that lands in a
// band steers the plane as one landing in the field's middle would, dragged by as much as it
// moves; it presses nothing, so off the flight (or with a panel over the field) it does nothing.
class BandSteering {
  public:
    // Where a pointer event at `screen` (design units, outside 0-640 x 0-1136 in a band) goes
    // on the design screen; none when the touch it belongs to presses nothing.
    std::optional<Vec2> route(Engine& eng, Input::Phase phase, Vec2 screen);

  private:
    enum class Hold { Picture, Steering, Nothing };
    Hold hold_ = Hold::Picture;
    Vec2 offset_{};  // from the finger to where the pad feels it
};

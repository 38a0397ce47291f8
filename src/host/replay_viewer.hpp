#pragma once

#include <string>

#include "engine/core/math.hpp"

class Engine;
class Node;

// What a player asks of a flight watched: by a touch or click on the viewer's bar, a key or a
// pad's button.
enum class ViewerAction { None, Speed, Pause, Skip, Leave };

// The bar over a flight watched: the "REPLAY" label, the speed with its button, pause and
// resume, to the end, and leave, in the language of the moment. Its buttons are drawn only:
// they take no pointer events of the watched game, whose touches are the recording's; the front
// end asks press() where the player's own touch landed.
class ReplayViewer {
  public:
    // Builds the bar on top of the watched game's screens.
    explicit ReplayViewer(Engine& eng);

    // Shows the speed (1, 2 or 4) and whether the flight is paused.
    void show(int speed, bool paused);
    // The button a touch at `screen` (design pixels, y up) lands on.
    ViewerAction press(Vec2 screen) const;

  private:
    Node* bar_ = nullptr;
    Node* speed_ = nullptr;
    Node* pause_ = nullptr;
    Node* skip_ = nullptr;
    Node* leave_ = nullptr;
    int shown_speed_ = 0;
    int shown_paused_ = -1;
};

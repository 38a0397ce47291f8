#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/node.hpp"

class Engine;

// The button a gamepad's D-pad has chosen in the menus, free of any window system so tests can
// drive it. Only buttons a touch on their centre would press can hold the focus, so pressing the
// focused one does what a tap there does and nothing more.
class MenuFocus {
  public:
    // The focused button, if it can still be pressed (a screen change drops the focus).
    Node* focused(Engine& eng) const;
    // Moves to the nearest pressable button in `dir` (x right, y up), or, with none focused, to
    // the screen's main button (the largest). Returns whether the focus moved.
    bool move(Engine& eng, Vec2 dir);
    // Presses the focused button as a tap would; with none focused, only focuses the main one.
    bool press(Engine& eng);

  private:
    bool focusMain(Engine& eng);
    NodeHandle focus_{};
    bool set_ = false;
};

// Every button of the scene a touch on its centre would press now.
std::vector<Node*> pressableButtons(Engine& eng);

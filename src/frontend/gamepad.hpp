#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/geometry.hpp"
#include "flight_controls.hpp"
#include "menu_focus.hpp"

class Engine;

// SDL's game controllers, plugged in and out at any time. In a flight the left stick steers (a
// virtual finger on the pad, like the keys), A bombs, B uses the sprint item, X the skill, Y the
// start sprint and Start pauses; elsewhere (menus, panels over the field) the D-pad moves a
// focus ring between the buttons a touch could press and A presses the one it is on. Each button
// acts only where a touch on the button it stands for would. A hit and a bomb rumble the pads
// that can.
class Gamepad {
  public:
    // Stick travel that counts as resting, of the full tilt.
    static constexpr float DEAD_ZONE = 0.2f;

    Gamepad();
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Takes the controller events (true when `e` was one). `act`: a press may act on the game
    // (false while a video holds it).
    bool handleEvent(Engine& eng, const SDL_Event& e, bool act);
    // Steers with the stick and rumbles for what happened in the last frame.
    void update(Engine& eng, double real_seconds, bool pointer_held);
    // Draws the focus ring over the focused button, if a pad is in the menus.
    void drawFocus(Engine& eng, SDL_Renderer* renderer, const View& view) const;

    // The stick's tilt after the dead zone, as a steering direction (x right, y up) at most 1
    // long: the speed grows with the square of the tilt, so that a small tilt aims finely.
    static Vec2 steering(float x, float y);
    const MenuFocus& focus() const { return focus_; }
    int connected() const { return static_cast<int>(pads_.size()); }

  private:
    void added(int device_index);
    void removed(Engine& eng, SDL_JoystickID id);
    void button(Engine& eng, SDL_GameControllerButton b);
    void rumble(Uint16 low, Uint16 high, Uint32 ms);

    std::vector<SDL_GameController*> pads_;
    MenuFocus focus_;
    KeySteering steering_;
    float stick_x_ = 0, stick_y_ = 0;
    // What the flight showed last frame: a drop in either is a hit or a bomb.
    int last_hp_ = 0, last_bombs_ = 0;
};

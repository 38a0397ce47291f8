#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/geometry.hpp"

// The game's portrait window and its renderer (vsync). Its size is remembered in a small
// file between runs; F11 toggles fullscreen.
class Window {
  public:
    struct Options {
        bool fullscreen = false;
        std::string size_file;  // empty: the size is not remembered
    };
    // Throws std::runtime_error with SDL's reason when no window can be made.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The design screen in the renderer's output, letterboxed.
    View view() const;
    // A window point (mouse) or a fraction of the window (touch) as the engine's screen point.
    Vec2 screenFromWindow(float x, float y) const;
    Vec2 screenFromTouch(float fx, float fy) const;
    void toggleFullscreen();
    // Black bars, then the design screen's background.
    void clear() const;
    // Saves the window's size for the next start.
    void rememberSize() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string size_file_;
};

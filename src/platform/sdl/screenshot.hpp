#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "view.hpp"

// Paints one frame at the design resolution (640 x 1136) off screen and saves it as a PNG.
// Returns an empty text, or what went wrong.
std::string saveScreenshot(SDL_Renderer* r, const std::function<void(const View&)>& paint,
                           const std::string& png_path);

#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/geometry.hpp"

// What a saved frame holds, so checks need no image decoder: a blank frame has a handful of
// colours, and two different frames have different fingerprints.
struct ShotStats {
    int colours = 0;  // distinct colours on a grid of every fourth pixel
    uint64_t fingerprint = 0;
};

// Paints one frame at the design resolution (640 x 1136) off screen and saves it as a PNG.
// Returns an empty text, or what went wrong.
std::string saveScreenshot(SDL_Renderer* r, const std::function<void(const View&)>& paint,
                           const std::string& png_path, ShotStats* stats = nullptr);

#pragma once

#include <SDL.h>

#include <string>

// Loads an image file through the engine's file service, as 32-bit ARGB; nullptr with `error`
// set on failure. The caller frees the surface.
SDL_Surface* loadImage(const std::string& file, std::string& error);

// The largest rectangle of fully opaque pixels of a 32-bit surface; empty when it has none.
SDL_Rect opaqueCore(SDL_Surface* s);

// The bounds of the pixels of a 32-bit surface whose alpha is at least `least` (1 to 255);
// empty when it has none.
SDL_Rect alphaBounds(SDL_Surface* s, Uint32 least);
// The bounds of the pixels at least half opaque.
SDL_Rect visibleBounds(SDL_Surface* s);

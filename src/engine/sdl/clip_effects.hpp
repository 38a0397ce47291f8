#pragma once

#include <string>

#include "engine/sdl/draw.hpp"

// One frame of an animator clip drawn as a procedural effect of our own.
struct EffectFrame {
    SDL_FPoint centre;  // output pixels
    float unit;         // output pixels per design unit at the node (view scale x node scale)
    float progress;     // 0..1 through the clip
    float time;         // seconds into the clip
    float alpha;        // group alpha reaching the node
    unsigned seed;      // varies the scatter between nodes
    SDL_FRect screen;   // the design screen in output pixels, for full-screen overlays
};

// Draws the clip `name`; false when the clip has no drawing of its own.
bool drawClipEffect(Draw& d, const std::string& name, const EffectFrame& f);

// How a clip moves the node it plays on (rising item texts, popping labels).
struct ClipMotion {
    float dy = 0;     // design units up
    float scale = 1;  // multiplies the node's scale
    float alpha = 1;  // multiplies the subtree's alpha
};
ClipMotion clipMotion(const std::string& name, float progress);

// The glow under plane 4's body: its idle pulse, stronger in the rampage clip.
void drawPlaneGlow(Draw& d, const std::string& clip, const EffectFrame& f);
bool isPlaneBodyClip(const std::string& name);

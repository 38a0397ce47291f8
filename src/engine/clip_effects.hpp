#pragma once

#include <string>

#include "engine/geometry.hpp"

// What the animator clips paint: soft shapes of light on a canvas of pixels (x right, y down).
// The desktop draws them; the draw list only measures where they land.
class EffectCanvas {
  public:
    virtual ~EffectCanvas() = default;
    // A disc fading from `inner` at the centre to `outer` at the rim; `add` blends additively.
    virtual void glow(Vec2 c, float radius, Color inner, Color outer, bool add = true) = 0;
    // A band between two radii, clear at both edges and `color` in the middle.
    virtual void ring(Vec2 c, float r_in, float r_out, Color color, bool add = true) = 0;
    // A streak from r0 to r1 along `angle` (radians from +x towards +y): a diamond `width`
    // across, clear along its axis and at its ends, `color` at its side corners.
    virtual void ray(Vec2 c, float angle, float r0, float r1, float width, Color color,
                     bool add = true) = 0;
    virtual void rect(Rect box, Color color, bool add = false) = 0;
    // Two crossed rays and a small glow.
    void sparkle(Vec2 c, float radius, Color color);
};

// One frame of an animator clip drawn as a procedural effect of our own.
struct EffectFrame {
    Vec2 centre;     // canvas pixels
    float unit;      // canvas pixels per design unit at the node (view scale x node scale)
    float progress;  // 0..1 through the clip
    float time;      // seconds into the clip
    float alpha;     // group alpha reaching the node
    unsigned seed;   // varies the scatter between nodes
    Rect screen;     // the design screen in canvas pixels, for full-screen overlays
};

// Whether the clip `name` has a drawing of its own.
bool hasClipEffect(const std::string& name);
// Paints the clip `name`; nothing for a clip without a drawing.
void drawClipEffect(EffectCanvas& d, const std::string& name, const EffectFrame& f);

// How a clip moves the node it plays on (rising item texts, popping labels).
struct ClipMotion {
    float dy = 0;     // design units up
    float scale = 1;  // multiplies the node's scale
    float alpha = 1;  // multiplies the subtree's alpha
};
ClipMotion clipMotion(const std::string& name, float progress);

// The glow under plane 4's body: its idle pulse, stronger in the rampage clip.
void drawPlaneGlow(EffectCanvas& d, const std::string& clip, const EffectFrame& f);
bool isPlaneBodyClip(const std::string& name);

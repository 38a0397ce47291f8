#pragma once

#include <map>
#include <string>

#include "engine/core/geometry.hpp"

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

// How a clip moves the node it plays on (rising item texts, popping labels).
struct ClipMotion {
    float dy = 0;     // design units up
    float scale = 1;  // multiplies the node's scale
    float alpha = 1;  // multiplies the subtree's alpha
};

// How a clip looks on screen: the game says, for each clip that has a look, what it paints and
// how it moves its node. A clip without a look draws nothing of its own.
struct ClipLook {
    using Paint = void (*)(EffectCanvas&, const EffectFrame&);
    Paint paint = nullptr;                           // none for a clip that only moves its node
    ClipMotion (*motion)(float progress) = nullptr;  // none for a clip that leaves it in place
    // A clip that plays on a plane's body: `paint` glows under the body, and the body is drawn
    // as the sprite `body_sprite` when the node has no image of its own.
    bool body = false;
    std::string body_sprite;
};

// The game's clip looks by clip name.
class ClipLooks {
  public:
    void add(const std::string& clip, ClipLook look) { looks_[clip] = std::move(look); }
    const ClipLook* find(const std::string& clip) const {
        auto it = looks_.find(clip);
        return it == looks_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, ClipLook> looks_;
};

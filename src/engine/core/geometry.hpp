#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

// A rectangle on a screen or an image: x right, y down, from its top left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool overlaps(const Rect& o) const {
        return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    Rect intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect unite(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// Where the 640 x 1136 design screen lands in an output of pixels: letterboxed, scaled to fit.
// The default view is the design screen itself, one pixel per design unit.
struct View {
    float ox = 0, oy = 0;  // output pixels of the design screen's top left corner
    float k = 1;           // output pixels per design unit

    // The largest design screen that fits an output of w x h pixels, centred.
    static View fit(int w, int h) {
        View v;
        v.k = std::fmin(w / DESIGN_W, h / DESIGN_H);
        v.ox = (w - DESIGN_W * v.k) / 2;
        v.oy = (h - DESIGN_H * v.k) / 2;
        return v;
    }
    // A scene point (origin at the screen centre, y up) in output pixels (y down).
    Vec2 toPixels(Vec2 scene) const {
        return {ox + (scene.x + DESIGN_W / 2) * k, oy + (DESIGN_H / 2 - scene.y) * k};
    }
    // An output pixel as the engine's screen point (origin bottom left, y up).
    Vec2 toScreen(float px, float py) const { return {(px - ox) / k, DESIGN_H - (py - oy) / k}; }
    // The design screen in output pixels.
    Rect screen() const { return {ox, oy, DESIGN_W * k, DESIGN_H * k}; }
};

// A 2D affine transform of the scene: p' = M p + t.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translate, rotate (degrees counter-clockwise), scale: a node's local frame in its parent.
    static Affine node(Vec2 pos, float rot_deg, Vec2 scale) {
        float r = rot_deg * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The mean length a unit grows by, for sizing texts and effects.
    float uniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    Vec2 origin() const { return {tx, ty}; }
    // Neither rotated nor sheared: a rectangle stays one with its edges on the axes.
    bool axisAligned() const { return std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f; }
};

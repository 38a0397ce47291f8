#pragma once

#include <cmath>

// Design units: the 640 x 1136 portrait screen, origin at its centre, y up.
struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

// floor(v) as an int, without the library call a build for the baseline x86-64 makes of
// std::floor. Values beyond a billion are held there (far past any field), and so is NaN.
inline int floorToInt(float v) {
    constexpr float LIMIT = 1e9f;
    v = !(v >= -LIMIT) ? -LIMIT : (v > LIMIT ? LIMIT : v);
    int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v);
}

// Colour channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline constexpr float DESIGN_W = 640.f;
inline constexpr float DESIGN_H = 1136.f;

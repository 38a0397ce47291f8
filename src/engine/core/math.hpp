#pragma once

#include <array>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
inline constexpr float FLOOR_LIMIT = 1e9f;
inline int floorToInt(float v) {
    v = !(v >= -FLOOR_LIMIT) ? -FLOOR_LIMIT : (v > FLOOR_LIMIT ? FLOOR_LIMIT : v);
    int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v);
}

// floorToInt of each of a, b, c and d times k, exactly as four calls give them (the physics
// takes four for every collider of every step): one packed conversion where the build has SSE2,
// as every x86-64 build has. Its max takes the limit for NaN, as the test above does.
inline std::array<int, 4> floorToInt4(float a, float b, float c, float d, float k) {
#if defined(__SSE2__)
    __m128 v = _mm_mul_ps(_mm_set_ps(d, c, b, a), _mm_set1_ps(k));
    v = _mm_min_ps(_mm_max_ps(v, _mm_set1_ps(-FLOOR_LIMIT)), _mm_set1_ps(FLOOR_LIMIT));
    __m128i i = _mm_cvttps_epi32(v);
    __m128i above = _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(i), v));
    std::array<int, 4> out;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data()), _mm_add_epi32(i, above));
    return out;
#else
    return {floorToInt(a * k), floorToInt(b * k), floorToInt(c * k), floorToInt(d * k)};
#endif
}

// Colour channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline constexpr float DESIGN_W = 640.f;
inline constexpr float DESIGN_H = 1136.f;

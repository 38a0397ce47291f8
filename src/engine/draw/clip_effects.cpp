#include "engine/draw/clip_effects.hpp"

static constexpr float PI = 3.14159265358979f;

void EffectCanvas::sparkle(Vec2 c, float radius, Color color) {
    for (int i = 0; i < 2; ++i) ray(c, PI / 2 * i, -radius, radius, radius * 0.35f, color);
    glow(c, radius * 0.5f, color, Color{color.r, color.g, color.b, 0});
}

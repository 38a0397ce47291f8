#include "game/art/clip_looks.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/clip_effects.hpp"

static constexpr float PI = 3.14159265358979f;

namespace {

// A repeatable value in 0..1 for the i-th particle of a node.
float scatter(unsigned seed, int i) {
    unsigned h = seed * 2654435761u ^ static_cast<unsigned>(i + 1) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 65535.f;
}

Color rgba(int r, int g, int b, float a) {
    return {r / 255.f, g / 255.f, b / 255.f, std::clamp(a, 0.f, 1.f)};
}

Color clearOf(Color c) {
    return {c.r, c.g, c.b, 0};
}

float easeOut(float p) {
    return 1 - (1 - p) * (1 - p);
}

Vec2 offset(Vec2 c, float angle, float dist) {
    return {c.x + std::cos(angle) * dist, c.y + std::sin(angle) * dist};
}

// A fireball: flash, burning core, shock ring and flying debris.
void explosion(EffectCanvas& d, const EffectFrame& f, float radius, Color fire, int debris) {
    float p = f.progress, r = radius * f.unit, a = f.alpha;
    float flash = std::max(0.f, 1 - p * 4);
    d.glow(f.centre, r * (0.6f + p), rgba(255, 255, 230, flash * a), rgba(255, 240, 200, 0));
    float core = 1 - p;
    // Smoke darkens the sky as the fire burns out.
    float smoke = std::sin(PI * p) * 0.45f;
    d.glow(f.centre, r * (0.5f + 0.6f * p), rgba(30, 24, 22, smoke * a), rgba(30, 24, 22, 0),
           false);
    d.glow(f.centre, r * (0.35f + 0.75f * easeOut(p)),
           Color{fire.r, fire.g, fire.b, std::clamp(core * a, 0.f, 1.f)}, clearOf(fire));
    d.glow(f.centre, r * 0.45f * (1 - p * 0.6f), rgba(255, 245, 190, core * core * a),
           rgba(255, 200, 90, 0));
    float ring = r * (0.4f + 1.1f * easeOut(p));
    d.ring(f.centre, ring * 0.82f, ring, rgba(255, 220, 160, core * 0.9f * a));
    for (int i = 0; i < debris; ++i) {
        float ang = 2 * PI * scatter(f.seed, i);
        float speed = 0.6f + 0.8f * scatter(f.seed, i + 50);
        float dist = r * speed * easeOut(p) * 1.3f;
        d.ray(f.centre, ang, dist * 0.6f, dist, r * 0.12f * core, rgba(255, 200, 90, core * a));
    }
}

void blastBig(EffectCanvas& d, const EffectFrame& f) {
    explosion(d, f, 110, rgba(255, 150, 40, 1), 14);
}
void blastSmall(EffectCanvas& d, const EffectFrame& f) {
    explosion(d, f, 70, rgba(255, 90, 50, 1), 8);
}
// The boss's chain of blasts around the centre.
void blastChain(EffectCanvas& d, const EffectFrame& f) {
    for (int i = 0; i < 4; ++i) {
        float start = i * 0.15f;
        if (f.progress < start) continue;
        EffectFrame part = f;
        part.progress = std::min(1.f, (f.progress - start) / (1 - start));
        float ang = 2 * PI * scatter(f.seed, i + 200);
        part.centre = offset(f.centre, ang, i == 0 ? 0 : 60 * f.unit * scatter(f.seed, i + 300));
        part.seed = f.seed + static_cast<unsigned>(i) * 7;
        explosion(d, part, i == 0 ? 100 : 60, rgba(255, 130, 40, 1), 8);
    }
}

void hitSpark(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, r = 26 * f.unit, fade = (1 - p) * f.alpha;
    d.glow(f.centre, r * (0.5f + p * 0.5f), rgba(255, 255, 210, fade), rgba(255, 220, 120, 0));
    for (int i = 0; i < 5; ++i) {
        float ang = 2 * PI * scatter(f.seed, i);
        d.ray(f.centre, ang, r * p * 0.5f, r * (0.6f + p), r * 0.18f, rgba(255, 230, 150, fade));
    }
}

// Its node is scaled in hundredths of its drawn size (75 for a coin, 100 for a sprint item), so
// half a unit there is 37 to 50 design pixels; a radius of 50 units would span the screen many
// times over, draw nothing in sight and still blend every pixel of it.
void pickupSparkle(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, r = 0.5f * f.unit, fade = (1 - p) * f.alpha;
    d.ring(f.centre, r * p * 0.8f, r * (0.2f + p), rgba(140, 255, 200, fade));
    for (int i = 0; i < 8; ++i) {
        float ang = 2 * PI * i / 8 + p;
        d.sparkle(offset(f.centre, ang, r * (0.3f + 0.8f * easeOut(p))), r * 0.22f * (1 - p * 0.5f),
                  rgba(255, 255, 170, fade));
    }
}

// Flames under the plane: `power` 0..1 sets their length. Soft discs overlap down the plume,
// shrinking and cooling towards its tip, so it tapers without steps or hard edges.
void sprintFlames(EffectCanvas& d, const EffectFrame& f, float power) {
    float flicker = 0.85f + 0.15f * std::sin(f.time * 60 + static_cast<float>(f.seed));
    float len = 150 * f.unit * power * flicker, a = f.alpha * std::min(1.f, power * 1.5f);
    Vec2 tail{f.centre.x, f.centre.y + 40 * f.unit};
    constexpr int PUFFS = 12;
    for (int i = 0; i < PUFFS; ++i) {
        float k = static_cast<float>(i) / (PUFFS - 1);
        Vec2 at{tail.x, tail.y + len * k};
        float r = f.unit * (30 - 20 * k) * (0.6f + 0.4f * power);
        d.glow(at, r * 1.5f,
               rgba(255, 120 + static_cast<int>(60 * (1 - k)), 40, 0.35f * (1 - k) * a),
               rgba(255, 90, 30, 0));
        d.glow(at, r * 0.8f, rgba(255, 250, 220, 0.5f * (1 - k) * (1 - k) * a),
               rgba(255, 220, 120, 0));
    }
    d.glow(tail, 50 * f.unit * power, rgba(255, 170, 60, 0.6f * a), rgba(255, 120, 30, 0));
    // Speed lines over the whole screen while the sprint runs.
    for (int i = 0; i < 10; ++i) {
        float x = f.screen.x + f.screen.w * scatter(f.seed, i);
        float cycle = std::fmod(f.time * 2.5f + scatter(f.seed, i + 20), 1.f);
        float y = f.screen.y + f.screen.h * cycle;
        d.ray({x, y}, PI / 2, 0, 180 * f.unit, 4 * f.unit, rgba(220, 240, 255, 0.35f * a));
    }
}

void sprintBegin(EffectCanvas& d, const EffectFrame& f) {
    sprintFlames(d, f, easeOut(f.progress));
    float p = f.progress;
    d.ring(f.centre, 60 * f.unit * p, 90 * f.unit * p, rgba(150, 220, 255, (1 - p) * f.alpha));
}
void sprintLoop(EffectCanvas& d, const EffectFrame& f) {
    sprintFlames(d, f, 1);
}
void sprintEnd(EffectCanvas& d, const EffectFrame& f) {
    sprintFlames(d, f, 1 - f.progress);
}

// Light behind a popping label ("last sprint").
void labelGlow(EffectCanvas& d, const EffectFrame& f) {
    float a = (1 - f.progress) * f.alpha;
    d.glow(f.centre, 180 * f.unit, rgba(255, 200, 80, 0.5f * a), rgba(255, 150, 40, 0));
}

void screenFlash(EffectCanvas& d, const EffectFrame& f) {
    d.rect(f.screen, rgba(255, 255, 255, (1 - f.progress) * 0.85f * f.alpha), true);
}

void relive(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, a = (1 - p) * f.alpha, r = 130 * f.unit;
    d.ray({f.centre.x, f.centre.y + r * 3}, -PI / 2, 0, r * 6, r * 0.9f * (1 - p * 0.5f),
          rgba(255, 240, 170, 0.6f * a));
    for (int i = 0; i < 3; ++i) {
        float q = std::clamp(p * 1.5f - i * 0.2f, 0.f, 1.f);
        d.ring(f.centre, r * q * 0.85f, r * q, rgba(255, 215, 90, (1 - q) * f.alpha));
    }
    d.glow(f.centre, r * 0.7f, rgba(255, 250, 220, a), rgba(255, 230, 150, 0));
}

// The bomb item: the whole screen shakes with light from the centre outwards.
void bombOverlay(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, a = f.alpha;
    Vec2 c{f.screen.x + f.screen.w / 2, f.screen.y + f.screen.h / 2};
    d.rect(f.screen, rgba(255, 140, 40, 0.35f * (1 - p) * a), true);
    float reach = f.screen.h * easeOut(p);
    d.ring(c, reach * 0.85f, reach, rgba(255, 230, 170, (1 - p) * a));
    d.ring(c, reach * 0.5f, reach * 0.6f, rgba(255, 160, 60, (1 - p) * 0.7f * a));
    d.glow(c, f.screen.w * 0.6f, rgba(255, 255, 220, std::max(0.f, 1 - p * 3) * a),
           rgba(255, 200, 100, 0));
}

// Plane 4's skill: beams of violet light sweep the screen.
void skillOverlay(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, a = f.alpha * std::sin(PI * p);
    Vec2 c{f.screen.x + f.screen.w / 2, f.screen.y + f.screen.h * 0.6f};
    d.rect(f.screen, rgba(80, 20, 140, 0.35f * a), false);
    for (int i = 0; i < 12; ++i) {
        float ang = 2 * PI * i / 12 + p * PI;
        d.ray(c, ang, 0, f.screen.h, f.screen.w * 0.08f, rgba(200, 140, 255, 0.5f * a));
    }
    d.glow(c, f.screen.w * 0.45f, rgba(255, 230, 255, a), rgba(200, 120, 255, 0));
}

// The result box bursting open: turning rays behind it and a last flash.
void boxOpen(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, r = 220 * f.unit, a = f.alpha;
    for (int i = 0; i < 10; ++i) {
        float ang = 2 * PI * i / 10 + f.time * 0.8f;
        d.ray(f.centre, ang, 0, r * (0.6f + 0.4f * p), r * 0.25f, rgba(255, 220, 120, 0.5f * a));
    }
    float burst = std::max(0.f, (p - 0.7f) / 0.3f);
    d.glow(f.centre, r * (0.5f + burst), rgba(255, 250, 220, (0.4f + 0.6f * burst) * a),
           rgba(255, 210, 120, 0));
    for (int i = 0; i < 6; ++i)
        d.sparkle(offset(f.centre, 2 * PI * scatter(f.seed, i), r * 0.6f * scatter(f.seed, i + 9)),
                  r * 0.1f * (0.5f + std::sin(f.time * 9 + i) * 0.5f), rgba(255, 255, 200, a));
}

// A pilot's star-up: golden stars rise and a ring spreads.
void starUp(EffectCanvas& d, const EffectFrame& f) {
    float p = f.progress, r = 140 * f.unit, a = (1 - p) * f.alpha;
    d.ring(f.centre, r * easeOut(p) * 0.8f, r * easeOut(p), rgba(255, 220, 90, a));
    for (int i = 0; i < 9; ++i) {
        float x = (scatter(f.seed, i) - 0.5f) * r * 1.6f;
        float rise = r * (0.2f + 1.2f * p) * (0.6f + 0.4f * scatter(f.seed, i + 30));
        d.sparkle({f.centre.x + x, f.centre.y - rise}, r * 0.12f, rgba(255, 240, 150, a));
    }
    d.glow(f.centre, r * 0.6f, rgba(255, 240, 180, a), rgba(255, 200, 80, 0));
}

// The calm stand-in for a full-screen flash: a soft glow that rises along the screen's edges and
// fades, leaving the middle of the screen as it is.
void edgeGlow(EffectCanvas& d, const EffectFrame& f) {
    float a = std::sin(PI * f.progress) * 0.3f * f.alpha;
    const Rect& s = f.screen;
    float r = s.w * 0.22f;
    Color c = rgba(255, 235, 200, a);
    constexpr int ALONG = 6;
    for (int i = 0; i <= ALONG; ++i) {
        float u = static_cast<float>(i) / ALONG;
        for (Vec2 p : {Vec2{s.x + s.w * u, s.y}, Vec2{s.x + s.w * u, s.y + s.h},
                       Vec2{s.x, s.y + s.h * u}, Vec2{s.x + s.w, s.y + s.h * u}})
            d.glow(p, r, c, clearOf(c));
    }
}

ClipMotion rise(float p) {
    return {70 * easeOut(p), p < 0.15f ? 0.6f + p / 0.15f * 0.6f : 1.2f - 0.2f * p,
            p < 0.6f ? 1.f : (1 - p) / 0.4f};
}

ClipMotion pop(float p) {
    return {0, p < 0.2f ? 0.5f + p / 0.2f * 0.7f : 1.2f - 0.2f * (p - 0.2f) / 0.8f,
            p < 0.75f ? 1.f : (1 - p) / 0.25f};
}

// The glow under plane 4's body: its idle pulse, stronger in the rampage clip.
void planeGlow(EffectCanvas& d, const EffectFrame& f, bool rampage) {
    float pulse = 0.5f + 0.5f * std::sin(2 * PI * f.progress);
    float r = (rampage ? 110 : 80) * f.unit * (0.9f + 0.2f * pulse);
    Color c = rampage ? rgba(255, 80, 60, (0.6f + 0.4f * pulse) * f.alpha)
                      : rgba(120, 200, 255, (0.35f + 0.25f * pulse) * f.alpha);
    d.glow(f.centre, r, c, clearOf(c));
    if (rampage)
        for (int i = 0; i < 6; ++i)
            d.ray(f.centre, 2 * PI * i / 6 + f.time * 3, r * 0.4f, r * 1.2f, r * 0.15f,
                  rgba(255, 150, 80, 0.5f * pulse * f.alpha));
}
void idleGlow(EffectCanvas& d, const EffectFrame& f) {
    planeGlow(d, f, false);
}
void rampageGlow(EffectCanvas& d, const EffectFrame& f) {
    planeGlow(d, f, true);
}

}  // namespace

void addClipLooks(ClipLooks& looks) {
    auto look = [&looks](const char* clip, ClipLook::Paint paint,
                         ClipMotion (*motion)(float) = nullptr) {
        ClipLook l;
        l.paint = paint;
        l.motion = motion;
        looks.add(clip, std::move(l));
    };
    look("bomb1", blastBig);
    look("bomb2", blastSmall);
    look("Animation1_mid", blastChain);
    look("hit", hitSpark);
    look("eat_item", pickupSparkle);
    look("efx_cc_begin", sprintBegin);
    look("efx_cc_ing", sprintLoop);
    look("efx_cc_end", sprintEnd);
    look("cc2", labelGlow, pop);
    look("efx", screenFlash);
    look("relive", relive);
    look("Animation1_B", bombOverlay);
    look("role_9", skillOverlay);
    look("Animation1", boxOpen);
    look("animation_pet_advance", starUp);
    look("efx_soft", edgeGlow);
    look("Animation1_B_soft", edgeGlow);
    look("role_9_soft", edgeGlow);
    look("txt", nullptr, rise);
    look("blood", nullptr, rise);
    // Plane 4 is drawn by its body clips alone when its node has no sprite.
    auto body = [&looks](const char* clip, ClipLook::Paint glow) {
        ClipLook l;
        l.paint = glow;
        l.body = true;
        l.body_sprite = "plane/role4_0";
        looks.add(clip, std::move(l));
    };
    body("normal", idleGlow);
    body("bousou_ing", rampageGlow);
}

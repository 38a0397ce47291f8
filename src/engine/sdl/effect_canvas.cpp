#include "engine/sdl/effect_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/sdl/batch.hpp"

namespace {

// Paints a white shape whose alpha at (u, v) in -1..1 (v down) is `alpha(u, v)`.
template <class F>
void paint(SDL_Surface* s, const SDL_Rect& cell, F alpha) {
    for (int y = 0; y < cell.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<size_t>(cell.y + y) * s->pitch) +
                    cell.x;
        for (int x = 0; x < cell.w; ++x) {
            float u = (x + 0.5f) / cell.w * 2 - 1, v = (y + 0.5f) / cell.h * 2 - 1;
            float a = std::clamp(alpha(u, v), 0.f, 1.f);
            row[x] = static_cast<Uint32>(std::lround(a * 255)) << 24 | 0xffffffu;
        }
    }
}

}  // namespace

EffectTextures::EffectTextures(SDL_Renderer* r) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
        SDL_CreateRGBSurfaceWithFormat(0, PAGE, PAGE, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!s) throw std::runtime_error(std::string("no effect shapes: ") + SDL_GetError());
    SDL_FillRect(s.get(), nullptr, 0x00ffffffu);
    // The disc: full at the centre, clear at the rim, linear between.
    paint(s.get(), glow(), [](float u, float v) { return 1 - std::sqrt(u * u + v * v); });
    // The streak: a diamond, clear along its axis (v) and brightest at its side corners.
    paint(s.get(), streak(),
          [](float u, float v) { return std::fabs(u) + std::fabs(v) <= 1 ? std::fabs(u) : 0.f; });
    // The rings: clear at both radii, full halfway between.
    for (int i = 0; i < RINGS; ++i) {
        float inner = static_cast<float>(i) / RINGS, mid = (inner + 1) / 2;
        paint(s.get(), ring(i), [inner, mid](float u, float v) {
            float d = std::sqrt(u * u + v * v);
            if (d <= inner || d >= 1) return 0.f;
            return d < mid ? (d - inner) / (mid - inner) : (1 - d) / (1 - mid);
        });
    }
    tex_ = SDL_CreateTextureFromSurface(r, s.get());
    if (!tex_) throw std::runtime_error(std::string("no effect shapes: ") + SDL_GetError());
    SDL_SetTextureScaleMode(tex_, SDL_ScaleModeLinear);
}

EffectTextures::~EffectTextures() {
    SDL_DestroyTexture(tex_);
}

void SdlEffectCanvas::shape(const SDL_Rect& cell, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color,
                            bool add) {
    SDL_Color col = toSdl(color);
    if (col.a == 0) return;
    float k = 1 / shapes_.size();
    float u0 = cell.x * k, v0 = cell.y * k, u1 = (cell.x + cell.w) * k, v1 = (cell.y + cell.h) * k;
    auto vert = [&](Vec2 p, float u, float v) { return SDL_Vertex{{p.x, p.y}, col, {u, v}}; };
    batch_.quad(shapes_.texture(), add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, vert(a, u0, v0),
                vert(b, u1, v0), vert(c, u1, v1), vert(d, u0, v1));
}

void SdlEffectCanvas::glow(Vec2 c, float radius, Color inner, Color, bool add) {
    if (radius <= 0.5f) return;
    shape(shapes_.glow(), {c.x - radius, c.y - radius}, {c.x + radius, c.y - radius},
          {c.x + radius, c.y + radius}, {c.x - radius, c.y + radius}, inner, add);
}

void SdlEffectCanvas::ring(Vec2 c, float r_in, float r_out, Color color, bool add) {
    if (r_out <= r_in || r_out <= 0.5f) return;
    // A ring around the whole output draws nothing on it.
    const Rect& b = batch_.bounds();
    bool around = true;
    for (Vec2 corner :
         {Vec2{b.x, b.y}, Vec2{b.right(), b.y}, Vec2{b.x, b.bottom()}, Vec2{b.right(), b.bottom()}})
        around = around && std::hypot(corner.x - c.x, corner.y - c.y) < r_in;
    if (around) return;
    int i = static_cast<int>(std::lround(std::max(0.f, r_in) / r_out * EffectTextures::RINGS));
    i = std::clamp(i, 0, EffectTextures::RINGS - 1);
    shape(shapes_.ring(i), {c.x - r_out, c.y - r_out}, {c.x + r_out, c.y - r_out},
          {c.x + r_out, c.y + r_out}, {c.x - r_out, c.y + r_out}, color, add);
}

void SdlEffectCanvas::ray(Vec2 c, float angle, float r0, float r1, float width, Color color,
                          bool add) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float nx = -dy * width / 2, ny = dx * width / 2;
    Vec2 a{c.x + dx * r0, c.y + dy * r0}, b{c.x + dx * r1, c.y + dy * r1};
    // The streak's cell runs along v from a to b and across u from one side to the other.
    shape(shapes_.streak(), {a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny},
          {b.x + nx, b.y + ny}, color, add);
}

void SdlEffectCanvas::rect(Rect box, Color color, bool add) {
    SDL_Color col = toSdl(color);
    auto vert = [&](float x, float y) { return SDL_Vertex{{x, y}, col, {0, 0}}; };
    batch_.quad(nullptr, add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, vert(box.x, box.y),
                vert(box.right(), box.y), vert(box.right(), box.bottom()),
                vert(box.x, box.bottom()));
}

#include "engine/sdl/draw.hpp"

#include <algorithm>
#include <cmath>

static constexpr float PI = 3.14159265358979f;

static Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

SDL_Color toSdl(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

static SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, float u = 0, float v = 0) {
    return {p, c, {u, v}};
}

void Draw::flush(SDL_Texture* tex, bool add) {
    if (verts_.empty()) return;
    if (tex)
        SDL_SetTextureBlendMode(tex, add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(r_, add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, tex, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
    verts_.clear();
}

void Draw::quad(SDL_Texture* tex, const View& view, const Affine& m, float x0, float y0, float x1,
                float y1, float u0, float v0, float u1, float v1, SDL_Color tint) {
    auto at = [&](float x, float y, float u, float v) {
        return vertex(view.toPixels(m.apply({x, y})), tint, u, v);
    };
    SDL_Vertex tl = at(x0, y1, u0, v0), tr = at(x1, y1, u1, v0);
    SDL_Vertex bl = at(x0, y0, u0, v1), br = at(x1, y0, u1, v1);
    verts_.insert(verts_.end(), {tl, tr, br, tl, br, bl});
    flush(tex, false);
}

// Where a ray from the centre at `angle` (clockwise from up) leaves the unit square [-1, 1]^2.
static Vec2 squareEdge(float angle) {
    float dx = std::sin(angle), dy = std::cos(angle);
    float s = std::max(std::fabs(dx), std::fabs(dy));
    return {dx / s, dy / s};
}

void Draw::radial(SDL_Texture* tex, const View& view, const Affine& m, Vec2 size, float amount,
                  SDL_Color tint) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    auto at = [&](Vec2 unit) {
        Vec2 local{unit.x * size.x / 2, unit.y * size.y / 2};
        return vertex(view.toPixels(m.apply(local)), tint, (unit.x + 1) / 2, (1 - unit.y) / 2);
    };
    SDL_Vertex centre = at({0, 0});
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
    // The square's corners must be vertices, or the fan would cut them off.
    std::vector<float> angles;
    for (int i = 0; i <= steps; ++i) angles.push_back(amount * 2 * PI * i / steps);
    for (float corner : {PI / 4, 3 * PI / 4, 5 * PI / 4, 7 * PI / 4})
        if (corner < amount * 2 * PI) angles.push_back(corner);
    std::sort(angles.begin(), angles.end());
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        verts_.insert(verts_.end(),
                      {centre, at(squareEdge(angles[i])), at(squareEdge(angles[i + 1]))});
    flush(tex, false);
}

void Draw::glow(SDL_FPoint c, float radius, SDL_Color inner, SDL_Color outer, bool add) {
    if (radius <= 0.5f) return;
    const int n = 32;
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * PI * i / n, a1 = 2 * PI * (i + 1) / n;
        verts_.insert(verts_.end(),
                      {vertex(c, inner),
                       vertex({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)}, outer),
                       vertex({c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, outer)});
    }
    flush(nullptr, add);
}

void Draw::ring(SDL_FPoint c, float r_in, float r_out, SDL_Color color, bool add) {
    if (r_out <= r_in || r_out <= 0.5f) return;
    SDL_Color clear{color.r, color.g, color.b, 0};
    float mid = (r_in + r_out) / 2;
    const int n = 48;
    auto p = [&](float r, float a) {
        return SDL_FPoint{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    };
    struct Band {
        float ra;
        SDL_Color ca;
        float rb;
        SDL_Color cb;
    };
    // Two soft bands: clear at both edges, full in the middle.
    const Band bands[] = {{r_in, clear, mid, color}, {mid, color, r_out, clear}};
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * PI * i / n, a1 = 2 * PI * (i + 1) / n;
        for (const Band& b : bands) {
            SDL_Vertex v0 = vertex(p(b.ra, a0), b.ca), v1 = vertex(p(b.ra, a1), b.ca);
            SDL_Vertex v2 = vertex(p(b.rb, a0), b.cb), v3 = vertex(p(b.rb, a1), b.cb);
            verts_.insert(verts_.end(), {v0, v2, v3, v0, v3, v1});
        }
    }
    flush(nullptr, add);
}

void Draw::ray(SDL_FPoint c, float angle, float r0, float r1, float width, SDL_Color color,
               bool add) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float nx = -dy * width / 2, ny = dx * width / 2;
    SDL_Color clear{color.r, color.g, color.b, 0};
    SDL_FPoint a{c.x + dx * r0, c.y + dy * r0}, b{c.x + dx * r1, c.y + dy * r1};
    SDL_FPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    SDL_Vertex va = vertex(a, clear), vb = vertex(b, clear);
    SDL_Vertex vl = vertex({mid.x + nx, mid.y + ny}, color),
               vr = vertex({mid.x - nx, mid.y - ny}, color);
    verts_.insert(verts_.end(), {va, vl, vb, va, vb, vr});
    flush(nullptr, add);
}

void Draw::sparkle(SDL_FPoint c, float radius, SDL_Color color) {
    for (int i = 0; i < 2; ++i) {
        float a = PI / 2 * i;
        ray(c, a, -radius, radius, radius * 0.35f, color);
    }
    glow(c, radius * 0.5f, color, {color.r, color.g, color.b, 0});
}

void Draw::rect(SDL_FRect box, SDL_Color color, bool add) {
    SDL_Vertex tl = vertex({box.x, box.y}, color), tr = vertex({box.x + box.w, box.y}, color);
    SDL_Vertex bl = vertex({box.x, box.y + box.h}, color),
               br = vertex({box.x + box.w, box.y + box.h}, color);
    verts_.insert(verts_.end(), {tl, tr, br, tl, br, bl});
    flush(nullptr, add);
}

#include "engine/sdl/batch.hpp"

#include <algorithm>
#include <cmath>

static Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

SDL_Color toSdl(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

static bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Batch::Batch(SDL_Renderer* r) : r_(r), software_(isSoftware(r)) {}

bool Batch::paintsAll(const Rect& box) const {
    if (software_) return box.contains(bounds_);
    return box.x < bounds_.x + 0.5f && box.y < bounds_.y + 0.5f &&
           box.right() > bounds_.right() - 0.5f && box.bottom() > bounds_.bottom() - 0.5f;
}

void Batch::use(SDL_Texture* tex, SDL_BlendMode mode) {
    if (!verts_.empty() && (tex != tex_ || mode != mode_)) flush();
    tex_ = tex;
    mode_ = mode;
}

namespace {

// One axis of an upright quad: positions p0 < p1 showing texture coordinates t0 < t1 of a
// texture `texels` wide, cut to lo..hi. The cut falls on a whole texel, just outside lo..hi,
// so the part kept is drawn exactly as it was in the whole quad.
void cutAxis(float& p0, float& p1, float& t0, float& t1, float lo, float hi, int texels) {
    float span = p1 - p0, tspan = t1 - t0;
    auto at = [&](float t) { return p0 + (t - t0) / tspan * span; };
    float n0 = t0, n1 = t1;
    if (p0 < lo) {
        n0 = t0 + (lo - p0) / span * tspan;
        if (texels > 0) n0 = std::max(t0, std::floor(n0 * texels) / texels);
    }
    if (p1 > hi) {
        n1 = t0 + (hi - p0) / span * tspan;
        if (texels > 0) n1 = std::min(t1, std::ceil(n1 * texels) / texels);
    }
    float q0 = n0 == t0 ? p0 : at(n0), q1 = n1 == t1 ? p1 : at(n1);
    p0 = q0;
    p1 = q1;
    t0 = n0;
    t1 = n1;
}

}  // namespace

bool Batch::clip(SDL_Texture* tex, SDL_Vertex& tl, SDL_Vertex& br) const {
    Rect box{tl.position.x, tl.position.y, br.position.x - tl.position.x,
             br.position.y - tl.position.y};
    if (!box.overlaps(bounds_)) return false;
    if (bounds_.contains(box)) return true;
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    bool textured = tex && tl.tex_coord.x < br.tex_coord.x && tl.tex_coord.y < br.tex_coord.y;
    if (tex && !textured) return true;
    cutAxis(tl.position.x, br.position.x, tl.tex_coord.x, br.tex_coord.x, bounds_.x,
            bounds_.right(), tw);
    cutAxis(tl.position.y, br.position.y, tl.tex_coord.y, br.tex_coord.y, bounds_.y,
            bounds_.bottom(), th);
    return true;
}

void Batch::quad(SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex& tl, const SDL_Vertex& tr,
                 const SDL_Vertex& br, const SDL_Vertex& bl) {
    bool upright = tl.position.y == tr.position.y && bl.position.y == br.position.y &&
                   tl.position.x == bl.position.x && tr.position.x == br.position.x &&
                   tl.position.x < tr.position.x && tl.position.y < bl.position.y;
    if (!upright) {
        Rect box{tl.position.x, tl.position.y, 0, 0};
        for (const SDL_Vertex* v : {&tr, &br, &bl}) {
            float l = std::min(box.x, v->position.x), t = std::min(box.y, v->position.y);
            box = {l, t, std::max(box.right(), v->position.x) - l,
                   std::max(box.bottom(), v->position.y) - t};
        }
        if (!box.overlaps(bounds_)) return;
        use(tex, mode);
        verts_.insert(verts_.end(), {tl, tr, br, tl, br, bl});
        return;
    }
    SDL_Vertex a = tl, c = br;
    if (!clip(tex, a, c)) return;
    SDL_Vertex b = tr, d = bl;
    b.position = {c.position.x, a.position.y};
    b.tex_coord = {c.tex_coord.x, a.tex_coord.y};
    d.position = {a.position.x, c.position.y};
    d.tex_coord = {a.tex_coord.x, c.tex_coord.y};
    use(tex, mode);
    verts_.insert(verts_.end(), {a, b, c, a, c, d});
}

void Batch::triangle(SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex& a, const SDL_Vertex& b,
                     const SDL_Vertex& c) {
    use(tex, mode);
    verts_.insert(verts_.end(), {a, b, c});
}

void Batch::flush() {
    if (verts_.empty()) return;
    if (tex_)
        SDL_SetTextureBlendMode(tex_, mode_);
    else
        SDL_SetRenderDrawBlendMode(r_, mode_);
    SDL_RenderGeometry(r_, tex_, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
    ++calls_;
    verts_.clear();
}

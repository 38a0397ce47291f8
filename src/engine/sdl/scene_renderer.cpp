#include "engine/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/sdl/clip_effects.hpp"

// Pressed buttons sink a little and darken, so a touch is felt.
static constexpr float PRESSED_SCALE = 0.94f;
static constexpr float PRESSED_TINT = 0.72f;
static constexpr const char* PLANE4_BODY = "plane/role4_0";

static SDL_Color shade(const Color& c, float alpha, float tint) {
    return toSdl({c.r * tint, c.g * tint, c.b * tint, c.a * alpha});
}

void SceneRenderer::render(Engine& eng, const View& view) {
    walk(eng, view, eng.scene.root(), {});
    texts_.endFrame();
}

void SceneRenderer::walk(Engine& eng, const View& view, const Node& n, Inherited up) {
    if (!n.shown() || !n.alive()) return;
    Vec2 pos{n.pos.x, n.pos.y};
    Vec2 scale{n.scale.x, n.scale.y};
    float alpha = up.alpha * (n.group ? n.group->alpha : 1.f);
    if (n.animator && n.animator->playing) {
        ClipMotion m = clipMotion(n.animator->clip, n.animator->progress());
        pos.y += m.dy;
        scale = scale * m.scale;
        alpha *= m.alpha;
    }
    float tint = up.tint;
    if (n.button && n.button->pressed) {
        scale = scale * PRESSED_SCALE;
        tint *= PRESSED_TINT;
    }
    Affine world = up.world * Affine::node(pos, n.rot, scale);
    if (alpha > 0.001f) {
        clip(eng, view, n, world, alpha, true);
        if (n.image) image(eng, view, n, world, alpha, tint);
        if (n.text) text(view, *n.text, n.size, world, alpha, tint);
        clip(eng, view, n, world, alpha, false);
    }
    for (auto& child : n.children()) walk(eng, view, *child, {world, alpha, tint});
}

SDL_Texture* SceneRenderer::texture(Engine& eng, const std::string& path) {
    return sprites_.get(path, eng.sprites, eng.log);
}

void SceneRenderer::sprite(Engine& eng, const View& view, const std::string& path, const Affine& m,
                           Vec2 size, SDL_Color tint) {
    if (SDL_Texture* tex = texture(eng, path))
        draw_.quad(tex, view, m, -size.x / 2, -size.y / 2, size.x / 2, size.y / 2, 0, 0, 1, 1,
                   tint);
}

void SceneRenderer::image(Engine& eng, const View& view, const Node& n, const Affine& m,
                          float alpha, float tint) {
    const Image& img = *n.image;
    Vec2 size = n.size;
    if (img.sprite.empty() || size.x == 0 || size.y == 0) return;
    SDL_Texture* tex = texture(eng, img.sprite);
    if (!tex) return;
    SDL_Color c = shade(img.color, alpha, tint);
    if (c.a == 0) return;
    float x0 = -size.x / 2, y0 = -size.y / 2, x1 = size.x / 2, y1 = size.y / 2;
    float fill = std::clamp(img.fill, 0.f, 1.f);
    switch (img.fill_method) {
        case FillMethod::Horizontal:
            draw_.quad(tex, view, m, x0, y0, x0 + size.x * fill, y1, 0, 0, fill, 1, c);
            return;
        case FillMethod::Vertical:
            draw_.quad(tex, view, m, x0, y0, x1, y0 + size.y * fill, 0, 1 - fill, 1, 1, c);
            return;
        case FillMethod::Radial:
            draw_.radial(tex, view, m, size, fill, c);
            return;
        case FillMethod::None:
            break;
    }
    if (img.slice <= 0) {
        draw_.quad(tex, view, m, x0, y0, x1, y1, 0, 0, 1, 1, c);
        return;
    }
    // Nine slices: the corners keep their size, the edges and the middle stretch.
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float b = std::min({static_cast<float>(img.slice), size.x / 2, size.y / 2});
    float bu = std::min(0.5f, img.slice / static_cast<float>(tw));
    float bv = std::min(0.5f, img.slice / static_cast<float>(th));
    const float xs[] = {x0, x0 + b, x1 - b, x1}, us[] = {0, bu, 1 - bu, 1};
    const float ys[] = {y1, y1 - b, y0 + b, y0}, vs[] = {0, bv, 1 - bv, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            draw_.quad(tex, view, m, xs[col], ys[row + 1], xs[col + 1], ys[row], us[col], vs[row],
                       us[col + 1], vs[row + 1], c);
}

void SceneRenderer::text(const View& view, const Text& t, Vec2 box_size, const Affine& m,
                         float alpha, float tint) {
    float unit = view.k * m.uniformScale();
    if (t.str.empty() || unit <= 0.01f) return;
    SDL_Color fill = shade(t.color, alpha, tint);
    if (fill.a == 0) return;
    int px = static_cast<int>(std::lround(t.font_size * unit));
    int wrap = box_size.x > 0 ? static_cast<int>(box_size.x * unit) : 0;
    const TextCache::Rendered* r = texts_.get(t.str, px, wrap, t.align);
    if (!r) return;
    // Local units of the rendered lines, placed in the node's box by the alignment.
    Affine local = m * Affine::node({}, 0, {1 / unit, 1 / unit});
    float lw = static_cast<float>(r->w), lh = static_cast<float>(r->h);
    float box = box_size.x * unit;
    float x0 = -lw / 2;
    if (box > 0 && t.align == TextAlign::Left) x0 = -box / 2;
    if (box > 0 && t.align == TextAlign::Right) x0 = box / 2 - lw;
    float y0 = -lh / 2;
    if (t.outline && r->outline) {
        float e = static_cast<float>(r->border);
        SDL_Color dark = toSdl({0.08f, 0.1f, 0.2f, 0.85f * t.color.a * alpha});
        draw_.quad(r->outline, view, local, x0 - e, y0 - e, x0 + lw + e, y0 + lh + e, 0, 0, 1, 1,
                   dark);
    }
    draw_.quad(r->fill, view, local, x0, y0, x0 + lw, y0 + lh, 0, 0, 1, 1, fill);
}

void SceneRenderer::clip(Engine& eng, const View& view, const Node& n, const Affine& m, float alpha,
                         bool behind) {
    if (!n.animator || !n.animator->playing) return;
    const Animator& a = *n.animator;
    float w = view.k;
    SDL_FRect screen{view.ox, view.oy, DESIGN_W * w, DESIGN_H * w};
    EffectFrame f{view.toPixels(m.origin()),
                  w * m.uniformScale(),
                  std::clamp(a.progress(), 0.f, 1.f),
                  a.time,
                  alpha,
                  n.handle().index,
                  screen};
    if (!isPlaneBodyClip(a.clip)) {
        if (!behind) drawClipEffect(draw_, a.clip, f);
        return;
    }
    if (!behind) return;
    drawPlaneGlow(draw_, a.clip, f);
    // Plane 4's body is the clip itself when its node carries no sprite.
    if (!n.image) {
        Vec2 size = eng.sprites.size(PLANE4_BODY).value_or(Vec2{140, 140});
        sprite(eng, view, PLANE4_BODY, m, size, toSdl({1, 1, 1, alpha}));
    }
}

#include "engine/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.hpp"

static constexpr float PI = 3.14159265358979f;

void SceneRenderer::render(Engine& eng, const View& view) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(batch_.renderer(), &w, &h);
    batch_.setBounds({0, 0, static_cast<float>(w), static_cast<float>(h)});
    collectDraws(eng.scene.root(), eng.sprites, eng.looks, items_);
    for (size_t i = firstSeen(eng, view); i < items_.size(); ++i) draw(eng, view, items_[i]);
    batch_.flush();
    texts_.endFrame();
}

void SceneRenderer::draw(Engine& eng, const View& view, const DrawItem& item) {
    switch (item.kind) {
        case DrawKind::Sprite:
        case DrawKind::Fill:
            image(eng, view, item);
            return;
        case DrawKind::Text:
            text(view, *item.text, item.size, item.world, item.alpha, item.tint);
            return;
        case DrawKind::Effect:
            paintEffect(canvas_, item, view);
            return;
    }
}

const AtlasRegion* SceneRenderer::region(Engine& eng, std::string_view path) {
    return sprites_.get(std::string(path), eng.sprites, eng.log);
}

bool SceneRenderer::offScreen(const View& view, const Affine& m, Vec2 size) const {
    return !pixelBounds(view, m, centred(size)).overlaps(batch_.bounds());
}

size_t SceneRenderer::firstSeen(Engine& eng, const View& view) {
    for (size_t i = items_.size(); i-- > 0;) {
        const DrawItem& item = items_[i];
        if (item.kind != DrawKind::Sprite || (item.image && item.image->slice > 0)) continue;
        if (item.world.b != 0 || item.world.c != 0 || toSdl(item.color()).a != 255) continue;
        if (!batch_.paintsAll(pixelBounds(view, item.world, centred(item.size)))) continue;
        // Drawn in any case, as nothing after it covers the output.
        const AtlasRegion* reg = region(eng, item.sprite);
        if (reg && reg->opaque) return i;
    }
    return 0;
}

void SceneRenderer::quad(const AtlasRegion& reg, SDL_BlendMode mode, const View& view,
                         const Affine& m, LocalQuad q, float u0, float v0, float u1, float v1,
                         SDL_Color tint) {
    float ku = 1 / reg.page_w, kv = 1 / reg.page_h;
    auto at = [&](float x, float y, float u, float v) {
        Vec2 p = view.toPixels(m.apply({x, y}));
        return SDL_Vertex{{p.x, p.y}, tint, {(reg.x + u) * ku, (reg.y + v) * kv}};
    };
    batch_.quad(reg.page, mode, at(q.x0, q.y1, u0, v0), at(q.x1, q.y1, u1, v0),
                at(q.x1, q.y0, u1, v1), at(q.x0, q.y0, u0, v1));
}

// Where a ray from the centre at `angle` (clockwise from up) leaves the unit square [-1, 1]^2.
static Vec2 squareEdge(float angle) {
    float dx = std::sin(angle), dy = std::cos(angle);
    float s = std::max(std::fabs(dx), std::fabs(dy));
    return {dx / s, dy / s};
}

void SceneRenderer::radial(Engine& eng, const View& view, const std::string& path, const Affine& m,
                           Vec2 size, float amount, Color tint) {
    const AtlasRegion* reg = region(eng, path);
    amount = std::clamp(amount, 0.f, 1.f);
    if (!reg || amount <= 0) return;
    SDL_Color c = toSdl(tint);
    float ku = 1 / reg->page_w, kv = 1 / reg->page_h;
    auto at = [&](Vec2 unit) {
        Vec2 p = view.toPixels(m.apply({unit.x * size.x / 2, unit.y * size.y / 2}));
        float u = reg->x + (unit.x + 1) / 2 * reg->w, v = reg->y + (1 - unit.y) / 2 * reg->h;
        return SDL_Vertex{{p.x, p.y}, c, {u * ku, v * kv}};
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
        batch_.triangle(reg->page, SDL_BLENDMODE_BLEND, centre, at(squareEdge(angles[i])),
                        at(squareEdge(angles[i + 1])));
}

void SceneRenderer::sprite(Engine& eng, const View& view, const std::string& path, const Affine& m,
                           Vec2 size, Color tint) {
    if (offScreen(view, m, size)) return;
    const AtlasRegion* reg = region(eng, path);
    SDL_Color c = toSdl(tint);
    if (!reg || c.a == 0) return;
    SDL_BlendMode mode = reg->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    quad(*reg, mode, view, m, {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2}, 0, 0,
         static_cast<float>(reg->w), static_cast<float>(reg->h), c);
}

void SceneRenderer::image(Engine& eng, const View& view, const DrawItem& item) {
    Vec2 size = item.size;
    if (!item.image) {
        sprite(eng, view, std::string(item.sprite), item.world, size, item.color());
        return;
    }
    if (offScreen(view, item.world, size)) return;
    const Image& img = *item.image;
    const AtlasRegion* reg = region(eng, item.sprite);
    SDL_Color c = toSdl(item.color());
    if (!reg || c.a == 0) return;
    SDL_BlendMode mode = reg->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const Affine& m = item.world;
    float x0 = -size.x / 2, y0 = -size.y / 2, x1 = size.x / 2, y1 = size.y / 2;
    float tw = static_cast<float>(reg->w), th = static_cast<float>(reg->h);
    float fill = std::clamp(img.fill, 0.f, 1.f);
    switch (img.fill_method) {
        case FillMethod::Horizontal:
            quad(*reg, mode, view, m, {x0, y0, x0 + size.x * fill, y1}, 0, 0, fill * tw, th, c);
            return;
        case FillMethod::Vertical:
            quad(*reg, mode, view, m, {x0, y0, x1, y0 + size.y * fill}, 0, (1 - fill) * th, tw, th,
                 c);
            return;
        case FillMethod::Radial:
            radial(eng, view, img.sprite, m, size, fill, item.color());
            return;
        case FillMethod::None:
            break;
    }
    if (img.slice <= 0) {
        quad(*reg, mode, view, m, {x0, y0, x1, y1}, 0, 0, tw, th, c);
        return;
    }
    SliceGrid g = sliceGrid(size, img.slice, {tw, th});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            quad(*reg, mode, view, m, {g.xs[col], g.ys[row + 1], g.xs[col + 1], g.ys[row]},
                 g.us[col] * tw, g.vs[row] * th, g.us[col + 1] * tw, g.vs[row + 1] * th, c);
}

void SceneRenderer::textPart(const TextCache::Part& part, const View& view, const Affine& m,
                             LocalQuad q, SDL_Color tint) {
    if (part.page.w == 0) return;
    float sx = (q.x1 - q.x0) / part.image_w, sy = (q.y1 - q.y0) / part.image_h;
    Vec2 tl = view.toPixels(m.apply({q.x0 + part.at.x * sx, q.y1 - part.at.y * sy}));
    Vec2 br = view.toPixels(
        m.apply({q.x0 + (part.at.x + part.at.w) * sx, q.y1 - (part.at.y + part.at.h) * sy}));
    Vec2 tr = view.toPixels(m.apply({q.x0 + (part.at.x + part.at.w) * sx, q.y1 - part.at.y * sy}));
    Vec2 bl = view.toPixels(m.apply({q.x0 + part.at.x * sx, q.y1 - (part.at.y + part.at.h) * sy}));
    if (m.axisAligned()) {
        // Upright texts land on whole pixels at their own size, so they stay sharp.
        float x = std::floor(tl.x + 1e-3f), y = std::floor(tl.y + 1e-3f);
        float w = std::round(br.x - tl.x), h = std::round(br.y - tl.y);
        tl = {x, y};
        tr = {x + w, y};
        br = {x + w, y + h};
        bl = {x, y + h};
    }
    float k = 1 / texts_.pageSize();
    const SDL_Rect& r = part.page;
    float u0 = r.x * k, v0 = r.y * k, u1 = (r.x + r.w) * k, v1 = (r.y + r.h) * k;
    batch_.quad(texts_.page(), SDL_BLENDMODE_BLEND, {{tl.x, tl.y}, tint, {u0, v0}},
                {{tr.x, tr.y}, tint, {u1, v0}}, {{br.x, br.y}, tint, {u1, v1}},
                {{bl.x, bl.y}, tint, {u0, v1}});
}

void SceneRenderer::text(const View& view, const Text& t, Vec2 box_size, const Affine& m,
                         float alpha, float tint) {
    float unit = view.k * m.uniformScale();
    if (t.str.empty() || unit <= 0.01f) return;
    SDL_Color fill = toSdl(shade(t.color, alpha, tint));
    if (fill.a == 0) return;
    const TextCache::Rendered* r = texts_.get(textRequest(t, box_size, unit), batch_);
    if (!r) return;
    // Local units of the rendered lines, placed in the node's box by the alignment.
    Affine local = m * Affine::node({}, 0, {1 / unit, 1 / unit});
    LocalQuad q = textQuad(t, box_size.x * unit, r->w, r->h);
    if (t.outline) {
        float e = static_cast<float>(r->border);
        SDL_Color dark = toSdl({0.08f, 0.1f, 0.2f, 0.85f * t.color.a * alpha});
        textPart(r->outline, view, local, {q.x0 - e, q.y0 - e, q.x1 + e, q.y1 + e}, dark);
    }
    textPart(r->fill, view, local, q, fill);
}

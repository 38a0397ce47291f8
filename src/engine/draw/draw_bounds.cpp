#include "engine/draw/draw_bounds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw/art_measure.hpp"
#include "engine/draw/sprite_catalog.hpp"
#include "engine/scene/node.hpp"

namespace {

constexpr float PI = 3.14159265358979f;
// An 8-bit channel the renderer draws as 255.
constexpr float FULL = 254.5f / 255.f;
// Slivers left by rounding are not something a player sees.
constexpr float SLIVER = 0.01f;

// The design screen: one pixel per design unit.
const View DESIGN;

Rect boundsOf(const Affine& m, const LocalQuad& q) {
    return pixelBounds(DESIGN, m, q);
}

// Where an effect's shapes land, leaving out those too faint to draw.
class BoundsCanvas : public EffectCanvas {
  public:
    Rect box;

    void glow(Vec2 c, float radius, Color inner, Color, bool) override {
        if (radius > 0.5f) add({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, inner);
    }
    void ring(Vec2 c, float r_in, float r_out, Color color, bool) override {
        if (r_out > r_in && r_out > 0.5f)
            add({c.x - r_out, c.y - r_out, 2 * r_out, 2 * r_out}, color);
    }
    void ray(Vec2 c, float angle, float r0, float r1, float width, Color color, bool) override {
        float dx = std::cos(angle), dy = std::sin(angle);
        float nx = -dy * width / 2, ny = dx * width / 2, mid = (r0 + r1) / 2;
        Rect r{c.x + dx * r0, c.y + dy * r0, 0, 0};
        for (Vec2 p :
             {Vec2{c.x + dx * r1, c.y + dy * r1}, Vec2{c.x + dx * mid + nx, c.y + dy * mid + ny},
              Vec2{c.x + dx * mid - nx, c.y + dy * mid - ny}})
            r = spanning(r, p);
        add(r, color);
    }
    void rect(Rect r, Color color, bool) override { add(r, color); }

  private:
    void add(Rect r, Color c) {
        if (c.a >= INVISIBLE_ALPHA) box = box.unite(r);
    }
};

// A place on the sprite (0 to 1 across it) along a nine-slice axis.
float sliceAt(float u, const float (&stops)[4], const float (&edges)[4]) {
    int i = u <= stops[1] ? 0 : (u <= stops[2] ? 1 : 2);
    float span = stops[i + 1] - stops[i];
    float t = span > 0 ? std::clamp((u - stops[i]) / span, 0.f, 1.f) : 0;
    return edges[i] + t * (edges[i + 1] - edges[i]);
}

// Where a rect of the sprite's image (in its pixels, y down) lands on the screen.
Rect onScreen(const DrawItem& item, const ArtMeasure::SpriteShape& shape, const Rect& part) {
    if (part.empty() || shape.size.x <= 0 || shape.size.y <= 0) return {};
    SliceGrid g = sliceGrid(item.size, item.image ? item.image->slice : 0, shape.size);
    float sx = shape.size.x, sy = shape.size.y;
    LocalQuad q{sliceAt(part.x / sx, g.us, g.xs), sliceAt(part.bottom() / sy, g.vs, g.ys),
                sliceAt(part.right() / sx, g.us, g.xs), sliceAt(part.y / sy, g.vs, g.ys)};
    return boundsOf(item.world, q);
}

void spriteParts(const DrawItem& item, const SpriteCatalog& sprites, ArtMeasure& art,
                 DrawBounds& out) {
    out.visible = out.rect;
    const SpriteCatalog::Entry* entry = sprites.find(std::string(item.sprite));
    if (!entry) return;
    ArtMeasure::SpriteShape shape = art.sprite(entry->file);
    if (!shape.visible.empty()) out.visible = onScreen(item, shape, shape.visible);
    if (item.color().a < FULL || !item.world.axisAligned()) return;
    // Linear filtering blends the core's edge with the pixels around it.
    Rect core = shape.opaque;
    core = {core.x + 1, core.y + 1, core.w - 2, core.h - 2};
    out.opaque = onScreen(item, shape, core);
}

Rect fillPart(const DrawItem& item) {
    const Image& img = *item.image;
    float fill = std::clamp(img.fill, 0.f, 1.f);
    float x0 = -item.size.x / 2, y0 = -item.size.y / 2, x1 = item.size.x / 2, y1 = item.size.y / 2;
    switch (img.fill_method) {
        case FillMethod::Horizontal:
            return boundsOf(item.world, {x0, y0, x0 + item.size.x * fill, y1});
        case FillMethod::Vertical:
            return boundsOf(item.world, {x0, y0, x1, y0 + item.size.y * fill});
        default:
            break;
    }
    // The radial sweep runs clockwise from 12 o'clock out to the rect's edge.
    Rect box = boundsOf(item.world, {0, 0, 0, 0});
    auto reach = [&](float angle) {
        float dx = std::sin(angle), dy = std::cos(angle);
        float s = std::max(std::fabs(dx), std::fabs(dy));
        Vec2 edge{dx / s * item.size.x / 2, dy / s * item.size.y / 2};
        box = spanning(box, DESIGN.toPixels(item.world.apply(edge)));
    };
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) reach(fill * 2 * PI * i / steps);
    for (float corner : {PI / 4, 3 * PI / 4, 5 * PI / 4, 7 * PI / 4})
        if (corner < fill * 2 * PI) reach(corner);
    return box;
}

Rect textInk(const DrawItem& item, ArtMeasure& art, DrawBounds& out) {
    const Text& t = *item.text;
    float unit = item.world.uniformScale();
    out.visible = boundsOf(item.world, centred(item.size));
    const TextImage* img = unit > 0.01f ? art.text(textRequest(t, item.size, unit)) : nullptr;
    if (!img) return {};
    out.fit = &img->fit;
    Rect ink = t.outline ? img->ink.unite(img->outline_ink) : img->ink;
    if (ink.empty()) return {};
    LocalQuad q = textQuad(t, item.size.x * unit, img->w, img->h);
    // Image rows run down from the quad's top edge.
    LocalQuad glyphs{q.x0 + ink.x, q.y1 - ink.bottom(), q.x0 + ink.right(), q.y1 - ink.y};
    return boundsOf(item.world * Affine::node({}, 0, {1 / unit, 1 / unit}), glyphs);
}

}  // namespace

DrawBounds drawBounds(const DrawItem& item, const SpriteCatalog& sprites, ArtMeasure& art) {
    DrawBounds out;
    switch (item.kind) {
        case DrawKind::Sprite:
            out.rect = boundsOf(item.world, centred(item.size));
            spriteParts(item, sprites, art, out);
            break;
        case DrawKind::Fill:
            out.rect = boundsOf(item.world, centred(item.size));
            if (item.image->fill < 1) out.clip = fillPart(item);
            break;
        case DrawKind::Text:
            out.rect = textInk(item, art, out);
            break;
        case DrawKind::Effect: {
            BoundsCanvas canvas;
            paintEffect(canvas, item, DESIGN);
            out.rect = canvas.box;
            break;
        }
    }
    return out;
}

static void subtract(std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> kept;
    for (const Rect& p : pieces) {
        if (!p.overlaps(hole)) {
            kept.push_back(p);
            continue;
        }
        Rect in = p.intersect(hole);
        const Rect parts[] = {{p.x, p.y, p.w, in.y - p.y},
                              {p.x, in.bottom(), p.w, p.bottom() - in.bottom()},
                              {p.x, in.y, in.x - p.x, in.h},
                              {in.right(), in.y, p.right() - in.right(), in.h}};
        for (const Rect& r : parts)
            if (r.w > SLIVER && r.h > SLIVER) kept.push_back(r);
    }
    pieces = std::move(kept);
}

std::vector<bool> coveredItems(const std::vector<DrawBounds>& bounds) {
    std::vector<bool> covered(bounds.size(), false);
    std::vector<Rect> pieces;
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].rect.empty()) continue;
        pieces.assign(1, bounds[i].clip.value_or(bounds[i].rect));
        for (size_t j = i + 1; j < bounds.size() && !pieces.empty(); ++j)
            if (!bounds[j].opaque.empty()) subtract(pieces, bounds[j].opaque);
        covered[i] = pieces.empty();
    }
    return covered;
}

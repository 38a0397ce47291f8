#include "engine/draw/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_catalog.hpp"
#include "engine/scene/node.hpp"

// Pressed buttons sink a little and darken, so a touch is felt.
static constexpr float PRESSED_SCALE = 0.94f;
static constexpr float PRESSED_TINT = 0.72f;
static constexpr float FADED_OUT = 0.001f;

namespace {

struct Inherited {
    Affine world;
    float alpha = 1;
    float tint = 1;
};

class Walk {
  public:
    Walk(const SpriteCatalog& sprites, const ClipLooks& looks, std::vector<DrawItem>& out)
        : sprites_(sprites), looks_(looks), out_(&out) {}
    // A walk that hands each draw to `accept` instead, and stops at the first it accepts.
    Walk(const SpriteCatalog& sprites, const ClipLooks& looks, const DrawFilter& accept)
        : sprites_(sprites), looks_(looks), accept_(&accept) {}

    // What a shown node hands its children: its frame, alpha and tint; and its clip, as
    // `looks` has it drawn.
    struct Placed {
        Inherited self;
        const Animator* clip;
        const ClipLook* look;
    };
    Placed place(const Node& n, const Inherited& up) const {
        Vec2 pos{n.pos.x, n.pos.y};
        Vec2 scale{n.scale.x, n.scale.y};
        float alpha = up.alpha * (n.group ? n.group->alpha : 1.f);
        const Animator* clip = n.animator && n.animator->playing ? n.animator.get() : nullptr;
        const ClipLook* look = clip ? looks_.find(clip->clip) : nullptr;
        if (look && look->motion) {
            ClipMotion m = look->motion(clip->progress());
            pos.y += m.dy;
            scale = scale * m.scale;
            alpha *= m.alpha;
        }
        float tint = up.tint;
        if (n.button && n.button->pressed) {
            scale = scale * PRESSED_SCALE;
            tint *= PRESSED_TINT;
        }
        return {{up.world * Affine::node(pos, n.rot, scale), alpha, tint}, clip, look};
    }

    void node(const Node& n, Inherited up) {
        if (accepted_ || !n.shown() || !n.alive()) return;
        auto [self, clip, look] = place(n, up);
        if (self.alpha > FADED_OUT) {
            DrawItem base;
            base.node = &n;
            base.world = self.world;
            base.alpha = self.alpha;
            base.tint = self.tint;
            bool body = look && look->body;
            if (body) planeBody(base, *clip, *look);
            if (n.image) image(base, *n.image);
            if (n.text) text(base, *n.text);
            if (look && !body && look->paint) effect(base, *clip, *look, false);
        }
        children(n, self);
    }

    // Whether the walk met a draw it accepts; cleared for the next subtree.
    bool accepted() const { return accepted_; }
    void clearAccepted() { accepted_ = false; }

    // One pass per order present among the children: no sorting and nothing allocated.
    template <class F>
    static void eachChildInOrder(const Node& n, F&& f) {
        int lo = 0, hi = 0;
        for (auto& child : n.children()) {
            lo = std::min(lo, child->draw_order);
            hi = std::max(hi, child->draw_order);
        }
        for (int order = lo; order <= hi; ++order)
            for (auto& child : n.children())
                if (child->draw_order == order) f(*child);
    }

  private:
    void children(const Node& n, Inherited up) {
        eachChildInOrder(n, [&](const Node& child) { node(child, up); });
    }

    void emit(const DrawItem& item) {
        if (!accept_)
            out_->push_back(item);
        else if (!accepted_)
            accepted_ = (*accept_)(item);
    }

    void planeBody(DrawItem base, const Animator& clip, const ClipLook& look) {
        if (look.paint) effect(base, clip, look, true);
        if (base.node->image) return;
        if (!sprites_.find(look.body_sprite)) return;
        base.sprite = look.body_sprite;
        base.size = sprites_.size(look.body_sprite).value_or(Vec2{});
        emit(base);
    }

    void image(DrawItem item, const Image& img) {
        const Node& n = *item.node;
        if (img.sprite.empty() || n.size.x == 0 || n.size.y == 0) return;
        if (!sprites_.find(img.sprite)) return;
        if (img.color.a * item.alpha < INVISIBLE_ALPHA) return;
        if (img.fill_method != FillMethod::None) {
            if (img.fill <= 0) return;
            item.kind = DrawKind::Fill;
        }
        item.sprite = img.sprite;
        item.image = &img;
        item.size = n.size;
        emit(item);
    }

    void text(DrawItem item, const Text& t) {
        if (t.str.empty() || t.color.a * item.alpha < INVISIBLE_ALPHA) return;
        item.kind = DrawKind::Text;
        item.text = &t;
        item.size = item.node->size;
        emit(item);
    }

    void effect(DrawItem item, const Animator& clip, const ClipLook& look, bool under) {
        item.kind = DrawKind::Effect;
        item.clip = &clip;
        item.look = &look;
        item.under = under;
        emit(item);
    }

    const SpriteCatalog& sprites_;
    const ClipLooks& looks_;
    std::vector<DrawItem>* out_ = nullptr;
    const DrawFilter* accept_ = nullptr;
    bool accepted_ = false;
};

// What the ancestors of `subtree` hand down to it; false when one of them hides it.
bool handedDown(const Node& subtree, const Walk& walk, Inherited& up) {
    const Node* parent = subtree.parent();
    if (!parent) {
        up = {};
        return true;
    }
    if (!handedDown(*parent, walk, up) || !parent->shown() || !parent->alive()) return false;
    up = walk.place(*parent, up).self;
    return true;
}

}  // namespace

Color shade(const Color& c, float alpha, float tint) {
    return {c.r * tint, c.g * tint, c.b * tint, c.a * alpha};
}

Color DrawItem::color() const {
    if (image) return shade(image->color, alpha, tint);
    if (text) return shade(text->color, alpha, tint);
    return {1, 1, 1, alpha};
}

void collectDraws(const Node& root, const SpriteCatalog& sprites, const ClipLooks& looks,
                  std::vector<DrawItem>& out) {
    out.clear();
    Walk(sprites, looks, out).node(root, {});
}

void collectDrawsWithin(const Node& subtree, const SpriteCatalog& sprites, const ClipLooks& looks,
                        std::vector<DrawItem>& out) {
    out.clear();
    Walk walk(sprites, looks, out);
    Inherited up;
    if (handedDown(subtree, walk, up)) walk.node(subtree, up);
}

void findThingsDrawn(const Node& layer, const SpriteCatalog& sprites, const ClipLooks& looks,
                     const DrawFilter& accept, std::vector<const Node*>& out) {
    out.clear();
    Walk walk(sprites, looks, accept);
    Inherited up;
    if (!handedDown(layer, walk, up) || !layer.shown() || !layer.alive()) return;
    Inherited self = walk.place(layer, up).self;
    Walk::eachChildInOrder(layer, [&](const Node& thing) {
        walk.clearAccepted();
        walk.node(thing, self);
        if (walk.accepted()) out.push_back(&thing);
    });
}

EffectFrame effectFrame(const DrawItem& item, const View& view) {
    const Animator& a = *item.clip;
    return {view.toPixels(item.world.origin()),
            view.k * item.world.uniformScale(),
            std::clamp(a.progress(), 0.f, 1.f),
            a.time,
            item.alpha,
            item.node->handle().index,
            view.screen()};
}

void paintEffect(EffectCanvas& canvas, const DrawItem& item, const View& view) {
    item.look->paint(canvas, effectFrame(item, view));
}

Rect spanning(const Rect& box, Vec2 p) {
    float l = std::min(box.x, p.x), t = std::min(box.y, p.y);
    return {l, t, std::max(box.right(), p.x) - l, std::max(box.bottom(), p.y) - t};
}

Rect pixelBounds(const View& view, const Affine& m, const LocalQuad& q) {
    Vec2 first = view.toPixels(m.apply({q.x0, q.y0}));
    Rect box{first.x, first.y, 0, 0};
    for (Vec2 corner : {Vec2{q.x1, q.y0}, Vec2{q.x0, q.y1}, Vec2{q.x1, q.y1}})
        box = spanning(box, view.toPixels(m.apply(corner)));
    return box;
}

SliceGrid sliceGrid(Vec2 size, int slice, Vec2 texture_px) {
    float x0 = -size.x / 2, y0 = -size.y / 2, x1 = size.x / 2, y1 = size.y / 2;
    float b = std::min({static_cast<float>(slice), size.x / 2, size.y / 2});
    float bu = std::min(0.5f, slice / texture_px.x);
    float bv = std::min(0.5f, slice / texture_px.y);
    return {
        {x0, x0 + b, x1 - b, x1}, {0, bu, 1 - bu, 1}, {y1, y1 - b, y0 + b, y0}, {0, bv, 1 - bv, 1}};
}

TextRequest textRequest(const Text& t, Vec2 box, float unit) {
    auto pixels = [unit](float v) { return static_cast<int>(std::lround(v * unit)); };
    TextRequest r{t.str,
                  pixels(static_cast<float>(t.font_size)),
                  pixels(static_cast<float>(t.min_size)),
                  0,
                  0,
                  t.align};
    if (box.x > 0) {
        r.box_w = static_cast<int>(box.x * unit);
        r.box_h = static_cast<int>(box.y * unit);
    }
    return r;
}

LocalQuad textQuad(const Text& t, float box_px, int w, int h) {
    float lw = static_cast<float>(w), lh = static_cast<float>(h);
    float x0 = -lw / 2;
    if (box_px > 0 && t.align == TextAlign::Left) x0 = -box_px / 2;
    if (box_px > 0 && t.align == TextAlign::Right) x0 = box_px / 2 - lw;
    return {x0, -lh / 2, x0 + lw, lh / 2};
}

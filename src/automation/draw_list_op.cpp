#include "automation/draw_list_op.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/draw_bounds.hpp"
#include "engine/loop/engine.hpp"
#include "engine/platform/input.hpp"

using json = nlohmann::json;

namespace {

const char* kindName(DrawKind k) {
    switch (k) {
        case DrawKind::Sprite:
            return "sprite";
        case DrawKind::Text:
            return "text";
        case DrawKind::Fill:
            return "fill";
        case DrawKind::Effect:
            return "effect";
    }
    return "";
}

// Hundredths of a design pixel are more than a picture shows.
double hundredths(float v) {
    return std::round(static_cast<double>(v) * 100) / 100;
}

json rectJson(const Rect& r) {
    return {hundredths(r.x), hundredths(r.y), hundredths(r.w), hundredths(r.h)};
}

json tagOf(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (!p->tag.empty()) return p->tag;
    return nullptr;
}

json nameOf(const DrawItem& item) {
    switch (item.kind) {
        case DrawKind::Text:
            return item.text->str;
        case DrawKind::Effect:
            return item.clip->clip;
        default:
            return std::string(item.sprite);
    }
}

// What the layout checks read beside the rect: a text's box and how it was fitted into it, the
// part of a sprite its art shows, a button's touch area.
void addLayout(json& entry, const DrawItem& item, const DrawBounds& b) {
    if (item.kind == DrawKind::Text) {
        entry["box"] = rectJson(b.visible);
        if (b.fit) {
            float unit = item.world.uniformScale();
            entry["size"] = hundredths(static_cast<float>(b.fit->px) / unit);
            entry["lines"] = b.fit->lines;
            entry["max_lines"] = b.fit->max_lines;
            entry["cut"] = b.fit->cut;
        }
    }
    if (item.kind == DrawKind::Sprite) entry["visible"] = rectJson(b.visible);
    // A button drawn by its children's art alone: the first of them tells its touch area.
    const Node* n = item.node;
    if (!n->button && n->parent() && n->parent()->button && !n->parent()->image &&
        n->parent()->children().front().get() == n)
        n = n->parent();
    if (n->button && item.kind != DrawKind::Text) {
        Vec2 area = touchSize(*n), scale = n->worldScale(), c = n->worldPos();
        float w = std::fabs(area.x * scale.x), h = std::fabs(area.y * scale.y);
        entry["touch"] = rectJson({c.x - w / 2 + DESIGN_W / 2, DESIGN_H / 2 - c.y - h / 2, w, h});
        entry["interactable"] = n->button->interactable;
    }
}

}  // namespace

json drawListAnswer(Engine& eng, ArtMeasure& art) {
    std::vector<DrawItem> items;
    collectDraws(eng.scene.root(), eng.sprites, eng.looks, items);
    std::vector<DrawBounds> bounds;
    bounds.reserve(items.size());
    for (const DrawItem& item : items) bounds.push_back(drawBounds(item, eng.sprites, art));
    std::vector<bool> covered = coveredItems(bounds);
    json list = json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        float alpha = item.kind == DrawKind::Effect ? item.alpha : item.color().a;
        json entry = {{"path", item.node->path()},
                      {"tag", tagOf(*item.node)},
                      {"kind", kindName(item.kind)},
                      {"name", nameOf(item)},
                      {"rect", rectJson(bounds[i].rect)},
                      {"alpha", std::round(std::clamp(alpha, 0.f, 1.f) * 1000.0) / 1000},
                      {"covered", static_cast<bool>(covered[i])}};
        if (bounds[i].clip) entry["clip"] = rectJson(*bounds[i].clip);
        addLayout(entry, item, bounds[i]);
        list.push_back(std::move(entry));
    }
    return {{"items", list}};
}

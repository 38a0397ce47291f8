#include "automation/draw_list_op.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw_bounds.hpp"
#include "engine/engine.hpp"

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
        list.push_back(std::move(entry));
    }
    return {{"items", list}};
}

#include "engine/draw/sprite_catalog.hpp"

#include <stdexcept>

#include "engine/core/tsv.hpp"

std::string SpriteCatalog::parse(const std::string& text) {
    return parseTsv(text, true, [this](const std::vector<std::string>& f) -> std::string {
        if (f.size() < 4) return "expected path, file, width, height";
        try {
            add(f[0], {f[1], {std::stof(f[2]), std::stof(f[3])}});
        } catch (const std::logic_error&) {  // stof: not a number, or out of range
            return "bad size";
        }
        return {};
    });
}

SpriteCatalog& SpriteCatalog::operator=(const SpriteCatalog& o) {
    if (this == &o) return *this;
    entries_.clear();
    by_path_.clear();
    shown_as_.clear();
    variant_ = o.variant_;
    for (const auto& [path, entry] : o.entries_) add(path, entry);
    return *this;
}

void SpriteCatalog::add(const std::string& path, Entry e) {
    auto it = entries_.insert_or_assign(path, std::move(e)).first;
    by_path_.set(it->first, &*it);
    noteVariant(*it);
}

// A variant of the variant set: the path it is a variant of stands for it (keyed by the tail of
// the variant's own path, which lives as long as the entry).
void SpriteCatalog::noteVariant(const Item& item) {
    if (variant_.empty()) return;
    std::string_view path = item.first;
    if (path.size() > variant_.size() && path.starts_with(variant_) && path[variant_.size()] == '/')
        shown_as_.set(path.substr(variant_.size() + 1), &item);
}

void SpriteCatalog::setVariant(std::string variant) {
    variant_ = std::move(variant);
    shown_as_.clear();
    for (const Item& item : entries_) noteVariant(item);
}

const SpriteCatalog::Item* SpriteCatalog::lookUp(std::string_view path) const {
    if (!variant_.empty())
        if (const Item* shown = shown_as_.find(path)) return shown;
    return by_path_.find(path);
}

const std::string& SpriteCatalog::resolve(const std::string& path) const {
    const Item* item = variant_.empty() ? nullptr : shown_as_.find(path);
    return item ? item->first : path;
}

std::optional<Vec2> SpriteCatalog::size(const std::string& path) const {
    const Item* item = lookUp(path);
    if (!item) return std::nullopt;
    return item->second.size;
}

const SpriteCatalog::Entry* SpriteCatalog::find(const std::string& path) const {
    const Item* item = lookUp(path);
    return item ? &item->second : nullptr;
}

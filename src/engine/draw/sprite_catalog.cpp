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
    for (const auto& [path, entry] : o.entries_) add(path, entry);
    variant_ = o.variant_;
    return *this;
}

void SpriteCatalog::add(const std::string& path, Entry e) {
    auto it = entries_.insert_or_assign(path, std::move(e)).first;
    by_path_[it->first] = &*it;
}

const SpriteCatalog::Item* SpriteCatalog::lookUp(std::string_view path) const {
    auto it = by_path_.find(path);
    return it == by_path_.end() ? nullptr : it->second;
}

const std::string& SpriteCatalog::resolve(const std::string& path) const {
    if (variant_.empty()) return path;
    const Item* item = lookUp(variant_ + "/" + path);
    return item ? item->first : path;
}

std::optional<Vec2> SpriteCatalog::size(const std::string& path) const {
    const Item* item = lookUp(resolve(path));
    if (!item) return std::nullopt;
    return item->second.size;
}

const SpriteCatalog::Entry* SpriteCatalog::find(const std::string& path) const {
    const Item* item = lookUp(resolve(path));
    return item ? &item->second : nullptr;
}

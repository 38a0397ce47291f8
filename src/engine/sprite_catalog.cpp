#include "engine/sprite_catalog.hpp"

#include <stdexcept>

#include "engine/tsv.hpp"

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

const std::string& SpriteCatalog::resolve(const std::string& path) const {
    if (variant_.empty()) return path;
    auto it = entries_.find(variant_ + "/" + path);
    return it == entries_.end() ? path : it->first;
}

std::optional<Vec2> SpriteCatalog::size(const std::string& path) const {
    auto it = entries_.find(resolve(path));
    if (it == entries_.end()) return std::nullopt;
    return it->second.size;
}

const SpriteCatalog::Entry* SpriteCatalog::find(const std::string& path) const {
    auto it = entries_.find(resolve(path));
    return it == entries_.end() ? nullptr : &it->second;
}

#include "sprite_catalog.hpp"

#include <sstream>

std::string SpriteCatalog::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 || line.empty()) continue;
        std::istringstream fields(line);
        std::string path, file, w, h;
        if (!std::getline(fields, path, '\t') || !std::getline(fields, file, '\t') ||
            !std::getline(fields, w, '\t') || !std::getline(fields, h, '\t'))
            return "line " + std::to_string(number) + ": expected path, file, width, height";
        try {
            add(path, {file, {std::stof(w), std::stof(h)}});
        } catch (const std::exception&) {
            return "line " + std::to_string(number) + ": bad size";
        }
    }
    return {};
}

std::optional<Vec2> SpriteCatalog::size(const std::string& path) const {
    auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    return it->second.size;
}

const SpriteCatalog::Entry* SpriteCatalog::find(const std::string& path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

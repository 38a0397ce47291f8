#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/path_table.hpp"

// Every sprite by resource path: its file and native size. The headless backend knows the sizes
// too, so layouts and colliders agree with what the desktop draws.
class SpriteCatalog {
  public:
    struct Entry {
        std::string file;  // relative to the sprites folder
        Vec2 size;
    };
    // The catalog file: a header line, then "path<TAB>file<TAB>width<TAB>height" lines.
    // Returns an error text for the first bad line, empty when clean.
    std::string parse(const std::string& text);
    SpriteCatalog() = default;
    SpriteCatalog(const SpriteCatalog& o) { *this = o; }
    SpriteCatalog& operator=(const SpriteCatalog& o);
    void add(const std::string& path, Entry e);
    std::optional<Vec2> size(const std::string& path) const;
    const Entry* find(const std::string& path) const;
    // Art with words drawn in has a variant for each other language under "<variant>/<path>".
    // While a variant is set, a path that has one stands for it; "" sets none.
    void setVariant(std::string variant);
    // The catalog path `path` stands for now.
    const std::string& resolve(const std::string& path) const;
    const std::map<std::string, Entry>& all() const { return entries_; }

  private:
    using Item = std::map<std::string, Entry>::value_type;
    // The entry `path` stands for now (its variant's, when it has one).
    const Item* lookUp(std::string_view path) const;

    void noteVariant(const Item& item);

    std::map<std::string, Entry> entries_;
    // The same entries hashed by path: every drawn sprite is looked up each frame.
    PathTable<Item> by_path_;
    // Each path that has a variant under the variant set, by the path (none while none is set):
    // so a path stands for its variant without a second key built and looked up each frame.
    PathTable<Item> shown_as_;
    std::string variant_;
};

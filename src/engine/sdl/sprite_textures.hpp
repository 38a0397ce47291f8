#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SpriteCatalog;
class Log;

// Where a sprite lies in the atlas: a page and a rect of it in pixels.
struct AtlasRegion {
    SDL_Texture* page = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    float page_w = 1, page_h = 1;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when not faded
};

// Every sprite of the catalog packed into as few atlas pages as the renderer allows (one, as
// a rule), loaded from the PNGs the catalog names at the first draw, before any flight, so that
// a frame draws its sprites from one texture and makes none.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* r, std::string sprites_dir)
        : r_(r), dir_(std::move(sprites_dir)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr for a path without art (warned once per path).
    const AtlasRegion* get(const std::string& path, const SpriteCatalog& catalog, Log& log);
    const std::vector<SDL_Texture*>& pages() const { return pages_; }

  private:
    void build(const SpriteCatalog& catalog, Log& log);

    SDL_Renderer* r_;
    std::string dir_;
    bool built_ = false;
    std::vector<SDL_Texture*> pages_;
    std::unordered_map<std::string, AtlasRegion> regions_;
    std::set<std::string> missing_;
};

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

// Every sprite of the catalog on as few atlas pages as the renderer allows (one, as a rule), so
// that a frame draws its sprites from one texture and makes none. The places come from the
// catalog's sizes at the first draw; a sprite's pixels are decoded from its PNG when a frame
// first draws it, or before that by loadAhead between frames, so that the first frame waits
// only for the sprites it shows.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* r, std::string sprites_dir)
        : r_(r), dir_(std::move(sprites_dir)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr for a path without art (warned once per path).
    const AtlasRegion* get(const std::string& path, const SpriteCatalog& catalog, Log& log);
    // Decodes sprites no frame has drawn yet, in the catalog's order, until `seconds` have
    // passed; nothing once all are in.
    void loadAhead(double seconds, const SpriteCatalog& catalog, Log& log);
    // While some art is still on its way (the browser loads the flights' behind the menu), a
    // sprite whose file is not there yet is not drawn and is looked for again, unwarned.
    void setArtArriving(bool arriving) { arriving_ = arriving; }

  private:
    struct Slot {
        enum class State { Waiting, Drawn, Broken };
        std::string file;
        AtlasRegion region;
        State state = State::Waiting;
    };

    void layout(const SpriteCatalog& catalog, Log& log);
    // Decodes a waiting slot's PNG onto its page; Broken (warned) when it cannot be drawn.
    void load(Slot& slot, Log& log);

    SDL_Renderer* r_;
    std::string dir_;
    bool arriving_ = false;
    bool laid_out_ = false;
    std::vector<SDL_Texture*> pages_;
    std::unordered_map<std::string, Slot> slots_;
    std::vector<Slot*> ahead_;  // in the catalog's order
    size_t next_ahead_ = 0;
    std::set<std::string> missing_;
};

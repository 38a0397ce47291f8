#include "engine/sdl/sprite_textures.hpp"

#include <algorithm>
#include <memory>

#include "engine/log.hpp"
#include "engine/sdl/shelf_packer.hpp"
#include "engine/sdl_art/sprite_pixels.hpp"
#include "engine/sprite_catalog.hpp"

// Each sprite sits in a ring of copies of its own edge pixels, so that linear filtering at its
// edge never reads a neighbour.
static constexpr int PAD = 1;
static constexpr int SMALLEST_PAGE = 1024;
// Renderers without a stated limit (the software one) still get pages of a sane size.
static constexpr int LARGEST_PAGE = 8192;

namespace {

struct Loaded {
    std::string path;
    SDL_Surface* pixels;  // freed once copied to its page
    int w, h;
    bool opaque;
    int page = 0;
    ShelfPacker::Place place;
};

bool allOpaque(SDL_Surface* s) {
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

// Copies the sprite and its extruded edge into the page.
void blitPadded(SDL_Surface* sprite, SDL_Surface* page, int x, int y) {
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_NONE);
    const int w = sprite->w, h = sprite->h;
    struct Strip {
        SDL_Rect from;
        SDL_Rect to;
    };
    const Strip strips[] = {
        {{0, 0, w, h}, {x, y, w, h}},
        {{0, 0, w, 1}, {x, y - PAD, w, PAD}},
        {{0, h - 1, w, 1}, {x, y + h, w, PAD}},
        {{0, 0, 1, h}, {x - PAD, y, PAD, h}},
        {{w - 1, 0, 1, h}, {x + w, y, PAD, h}},
        {{0, 0, 1, 1}, {x - PAD, y - PAD, PAD, PAD}},
        {{w - 1, 0, 1, 1}, {x + w, y - PAD, PAD, PAD}},
        {{0, h - 1, 1, 1}, {x - PAD, y + h, PAD, PAD}},
        {{w - 1, h - 1, 1, 1}, {x + w, y + h, PAD, PAD}},
    };
    for (const Strip& s : strips) {
        SDL_Rect from = s.from, to = s.to;
        SDL_BlitScaled(sprite, &from, page, &to);
    }
}

// Places every sprite on pages of `size`; the number of pages used.
int pack(std::vector<Loaded>& sprites, int size) {
    std::vector<ShelfPacker> pages;
    for (Loaded& s : sprites) {
        int w = s.w + 2 * PAD, h = s.h + 2 * PAD;
        std::optional<ShelfPacker::Place> at;
        for (size_t i = 0; i < pages.size() && !at; ++i)
            if ((at = pages[i].place(w, h))) s.page = static_cast<int>(i);
        if (!at) {
            pages.emplace_back(size, size);
            at = pages.back().place(w, h);
            s.page = static_cast<int>(pages.size()) - 1;
        }
        if (!at) return -1;
        s.place = *at;
    }
    return static_cast<int>(pages.size());
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
}

void SpriteTextures::build(const SpriteCatalog& catalog, Log& log) {
    built_ = true;
    std::vector<Loaded> sprites;
    for (const auto& [path, entry] : catalog.all()) {
        std::string error;
        if (SDL_Surface* s = loadImage(dir_ + "/" + entry.file, error))
            sprites.push_back({path, s, s->w, s->h, allOpaque(s), 0, {}});
        else
            log.warn("sprite not drawn: " + error);
    }
    // Tallest first: each shelf then holds sprites of about its height.
    std::sort(sprites.begin(), sprites.end(), [](const Loaded& a, const Loaded& b) {
        if (a.h != b.h) return a.h > b.h;
        if (a.w != b.w) return a.w > b.w;
        return a.path < b.path;
    });
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r_, &info);
    int largest = info.max_texture_width > 0
                      ? std::min({info.max_texture_width, info.max_texture_height, LARGEST_PAGE})
                      : LARGEST_PAGE;
    int size = SMALLEST_PAGE, pages = -1;
    while (size < largest && (pages = pack(sprites, size)) != 1) size *= 2;
    if (size >= largest) {
        size = largest;
        pages = pack(sprites, size);
    }
    if (pages < 0) log.warn("no sprite atlas: a sprite is larger than the renderer's textures");
    for (int p = 0; p < pages; ++p) {
        int used = 0;
        for (const Loaded& s : sprites)
            if (s.page == p) used = std::max(used, s.place.y + s.place.h);
        // Heights stay powers of two, so texture coordinates of whole pixels are exact.
        int h = 1;
        while (h < used) h *= 2;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> page(
            SDL_CreateRGBSurfaceWithFormat(0, size, h, 32, SDL_PIXELFORMAT_ABGR8888),
            SDL_FreeSurface);
        if (!page) {
            log.warn(std::string("no sprite atlas: ") + SDL_GetError());
            break;
        }
        SDL_FillRect(page.get(), nullptr, 0);
        for (Loaded& s : sprites) {
            if (s.page != p) continue;
            blitPadded(s.pixels, page.get(), s.place.x + PAD, s.place.y + PAD);
            SDL_FreeSurface(s.pixels);
            s.pixels = nullptr;
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, page.get());
        if (!tex) {
            log.warn(std::string("no sprite atlas: ") + SDL_GetError());
            break;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        pages_.push_back(tex);
        for (const Loaded& s : sprites)
            if (s.page == p)
                regions_[s.path] = {tex, s.place.x + PAD,          s.place.y + PAD,       s.w,
                                    s.h, static_cast<float>(size), static_cast<float>(h), s.opaque};
    }
    for (Loaded& s : sprites) SDL_FreeSurface(s.pixels);
}

const AtlasRegion* SpriteTextures::get(const std::string& path, const SpriteCatalog& catalog,
                                       Log& log) {
    if (!built_) build(catalog, log);
    if (auto it = regions_.find(catalog.resolve(path)); it != regions_.end()) return &it->second;
    if (missing_.insert(path).second)
        log.warn("sprite not drawn: " + (catalog.find(path)
                                             ? path + " has no art"
                                             : "no sprite \"" + path + "\" in the catalog"));
    return nullptr;
}

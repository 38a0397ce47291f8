#include "engine/sdl/sprite_textures.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/diagnostics/log.hpp"
#include "engine/draw/sprite_catalog.hpp"
#include "engine/sdl/shelf_packer.hpp"
#include "engine/sdl_art/sprite_pixels.hpp"

// Each sprite sits in a ring of copies of its own edge pixels, so that linear filtering at its
// edge never reads a neighbour.
static constexpr int PAD = 1;
static constexpr int SMALLEST_PAGE = 1024;
// Renderers without a stated limit (the software one) still get pages of a sane size.
static constexpr int LARGEST_PAGE = 8192;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Placing {
    const std::string* path;
    int w, h;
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

// The sprite inside its ring of extruded edge pixels, as one image for its place on the page.
SurfacePtr padded(SDL_Surface* sprite) {
    const int w = sprite->w, h = sprite->h;
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * PAD, h + 2 * PAD, 32, SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (!out) return out;
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_NONE);
    const int x = PAD, y = PAD;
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
        SDL_BlitScaled(sprite, &from, out.get(), &to);
    }
    return out;
}

// Places every sprite on pages of `size`; the number of pages used, -1 when one is too large.
int pack(std::vector<Placing>& sprites, int size) {
    std::vector<ShelfPacker> pages;
    for (Placing& s : sprites) {
        int w = s.w + 2 * PAD, h = s.h + 2 * PAD;
        std::optional<ShelfPacker::Place> at;
        for (size_t i = 0; i < pages.size() && !at; ++i)
            if ((at = pages[i].place(w, h))) s.page = static_cast<int>(i);
        if (!at) {
            pages.emplace_back(size, size, ShelfPacker::Fill::AnyLower);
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

void SpriteTextures::layout(const SpriteCatalog& catalog, Log& log) {
    laid_out_ = true;
    std::vector<Placing> sprites;
    for (const auto& [path, entry] : catalog.all()) {
        Slot& slot = slots_[path];
        slot.file = entry.file;
        ahead_.push_back(&slot);
        int w = static_cast<int>(std::lround(entry.size.x));
        int h = static_cast<int>(std::lround(entry.size.y));
        if (w > 0 && h > 0)
            sprites.push_back({&path, w, h, 0, {}});
        else
            slot.state = Slot::State::Broken;
    }
    // Tallest first: each shelf then holds sprites no taller than its first.
    std::sort(sprites.begin(), sprites.end(), [](const Placing& a, const Placing& b) {
        if (a.h != b.h) return a.h > b.h;
        if (a.w != b.w) return a.w > b.w;
        return *a.path < *b.path;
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
        for (const Placing& s : sprites)
            if (s.page == p) used = std::max(used, s.place.y + s.place.h);
        // Heights stay powers of two, so texture coordinates of whole pixels are exact.
        int h = 1;
        while (h < used) h *= 2;
        SDL_Texture* tex =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, h);
        if (!tex) {
            log.warn(std::string("no sprite atlas: ") + SDL_GetError());
            break;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        pages_.push_back(tex);
        for (const Placing& s : sprites)
            if (s.page == p)
                slots_[*s.path].region = {
                    tex, s.place.x + PAD,          s.place.y + PAD,       s.w,
                    s.h, static_cast<float>(size), static_cast<float>(h), false};
    }
}

void SpriteTextures::load(Slot& slot, Log& log) {
    if (arriving_ && !std::filesystem::exists(dir_ + "/" + slot.file)) return;
    slot.state = Slot::State::Broken;
    AtlasRegion& reg = slot.region;
    if (!reg.page) return;  // no atlas page: warned when laid out
    std::string error;
    SurfacePtr pixels(loadImage(dir_ + "/" + slot.file, error), SDL_FreeSurface);
    if (!pixels) {
        log.warn("sprite not drawn: " + error);
        return;
    }
    if (pixels->w != reg.w || pixels->h != reg.h) {
        log.warn("sprite not drawn: " + slot.file + " is " + std::to_string(pixels->w) + " x " +
                 std::to_string(pixels->h) + ", the catalog says " + std::to_string(reg.w) + " x " +
                 std::to_string(reg.h));
        return;
    }
    SurfacePtr ringed = padded(pixels.get());
    SDL_Rect to{reg.x - PAD, reg.y - PAD, reg.w + 2 * PAD, reg.h + 2 * PAD};
    if (!ringed || SDL_UpdateTexture(reg.page, &to, ringed->pixels, ringed->pitch) != 0) {
        log.warn("sprite not drawn: " + slot.file + ": " + SDL_GetError());
        return;
    }
    reg.opaque = allOpaque(pixels.get());
    slot.state = Slot::State::Drawn;
}

const AtlasRegion* SpriteTextures::get(const std::string& path, const SpriteCatalog& catalog,
                                       Log& log) {
    if (!laid_out_) layout(catalog, log);
    if (auto it = slots_.find(catalog.resolve(path)); it != slots_.end()) {
        Slot& slot = it->second;
        if (slot.state == Slot::State::Waiting) load(slot, log);
        if (slot.state == Slot::State::Drawn) return &slot.region;
        if (slot.state == Slot::State::Waiting) return nullptr;  // its art is on its way
    }
    if (missing_.insert(path).second)
        log.warn("sprite not drawn: " + (catalog.find(path)
                                             ? path + " has no art"
                                             : "no sprite \"" + path + "\" in the catalog"));
    return nullptr;
}

void SpriteTextures::loadAhead(double seconds, const SpriteCatalog& catalog, Log& log) {
    if (!laid_out_) layout(catalog, log);
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    while (next_ahead_ < ahead_.size() && SDL_GetPerformanceCounter() - start < budget) {
        Slot& slot = *ahead_[next_ahead_++];
        if (slot.state == Slot::State::Waiting) load(slot, log);
    }
}

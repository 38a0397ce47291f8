#include "engine/sdl/text_cache.hpp"

#include <stdexcept>

#include "engine/sdl/batch.hpp"

// Shelves of a few heights serve texts that come and go.
static constexpr int SHELF_STEP = 8;
static constexpr long long KEPT_FRAMES = 120;

TextCache::TextCache(SDL_Renderer* r, std::string font_file)
    : r_(r), raster_(std::move(font_file)) {
    page_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PAGE, PAGE);
    if (!page_) throw std::runtime_error(std::string("no text page: ") + SDL_GetError());
    SDL_SetTextureBlendMode(page_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page_, SDL_ScaleModeLinear);
}

TextCache::~TextCache() {
    SDL_DestroyTexture(page_);
}

bool TextCache::store(SDL_Surface* image, Part& part) {
    part.image_w = image->w;
    part.image_h = image->h;
    part.at = inkBounds(image);
    if (part.at.w == 0) return true;
    // One clear pixel around each text keeps filtering from reading its neighbours.
    int h = (part.at.h + 2 + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto place = packer_.place(part.at.w + 2, h);
    if (!place) return false;
    part.page = {place->x + 1, place->y + 1, part.at.w, part.at.h};
    SDL_LockSurface(image);
    const auto* pixels = static_cast<const Uint8*>(image->pixels) +
                         static_cast<size_t>(part.at.y) * image->pitch + part.at.x * 4;
    SDL_UpdateTexture(page_, &part.page, pixels, image->pitch);
    SDL_UnlockSurface(image);
    return true;
}

void TextCache::release(const Rendered& r) {
    for (const Part* p : {&r.fill, &r.outline}) {
        if (p->page.w == 0) continue;
        int h = (p->page.h + 2 + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        packer_.release({p->page.x - 1, p->page.y - 1, p->page.w + 2, h});
    }
}

void TextCache::evictOlderThan(long long frames) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > frames) {
            release(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

const TextCache::Rendered* TextCache::get(const TextRequest& request, Batch& pending) {
    if (request.str.empty() || request.px <= 0) return nullptr;
    const Key& key = request;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        return it->second.w > 0 ? &it->second : nullptr;
    }
    TextRaster::Images images = raster_.render(request);
    Rendered r;
    r.used = frame_;
    if (images.fill) {
        pending.flush();
        r.w = images.fill->w;
        r.h = images.fill->h;
        r.border = images.border;
        bool stored =
            store(images.fill, r.fill) && (!images.outline || store(images.outline, r.outline));
        // A full page: texts not drawn this frame make room, and failing that all others do.
        for (long long keep : {0ll, -1ll}) {
            if (stored) break;
            release(r);
            r.fill = r.outline = {};
            evictOlderThan(keep);
            if (keep < 0) packer_.clear();
            stored =
                store(images.fill, r.fill) && (!images.outline || store(images.outline, r.outline));
        }
        if (!stored) r.w = 0;
    }
    SDL_FreeSurface(images.fill);
    SDL_FreeSurface(images.outline);
    auto it = texts_.emplace(key, r).first;
    return it->second.w > 0 ? &it->second : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 == 0) evictOlderThan(KEPT_FRAMES);
}

#include "engine/sdl_art/sdl_art_measure.hpp"

#include "engine/sdl_art/cjk_font.hpp"
#include "engine/sdl_art/sprite_pixels.hpp"

static Rect toRect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

SdlArtMeasure::SdlArtMeasure(std::string sprites_dir)
    : sprites_dir_(std::move(sprites_dir)), raster_(findCjkFont()) {}

const TextImage* SdlArtMeasure::text(const TextRequest& request) {
    if (auto it = texts_.find(request); it != texts_.end())
        return it->second.w > 0 ? &it->second : nullptr;
    TextImage& m = texts_[request];
    TextRaster::Images images = raster_.render(request);
    if (images.fill) {
        m.fit = images.fit;
        m.w = images.fill->w;
        m.h = images.fill->h;
        m.border = images.border;
        m.ink = toRect(inkBounds(images.fill));
        m.outline_ink = m.ink;
        if (images.outline) {
            // The renderer stretches the outline image over the fill's rect grown by the border.
            Rect o = toRect(inkBounds(images.outline));
            float e = static_cast<float>(m.border);
            float sx = (m.w + 2 * e) / images.outline->w, sy = (m.h + 2 * e) / images.outline->h;
            m.outline_ink = {o.x * sx - e, o.y * sy - e, o.w * sx, o.h * sy};
        }
    }
    SDL_FreeSurface(images.fill);
    SDL_FreeSurface(images.outline);
    return m.w > 0 ? &m : nullptr;
}

ArtMeasure::SpriteShape SdlArtMeasure::sprite(const std::string& file) {
    if (auto it = sprites_.find(file); it != sprites_.end()) return it->second;
    SpriteShape& shape = sprites_[file];
    std::string error;
    if (SDL_Surface* s = loadImage(sprites_dir_ + "/" + file, error)) {
        shape.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        shape.opaque = toRect(opaqueCore(s));
        shape.visible = toRect(visibleBounds(s));
        SDL_FreeSurface(s);
    }
    return shape;
}

#include "engine/sdl/frame_floor.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "engine/sdl/batch.hpp"
#include "engine/sdl/sprite_textures.hpp"

void FrameFloor::draw(Engine& eng, SpriteTextures& sprites, SDL_Renderer* r, const View& view) {
    collectDraws(eng.scene.root(), eng.sprites, eng.looks, items_);
    verts_.clear();
    SDL_Texture* page = nullptr;
    for (const DrawItem& item : items_) {
        if (item.kind != DrawKind::Sprite && item.kind != DrawKind::Fill) continue;
        const AtlasRegion* reg = sprites.get(std::string(item.sprite), eng.sprites, eng.log);
        if (!reg) continue;
        if (page && reg->page != page) {
            ++skipped_;
            continue;
        }
        page = reg->page;
        // A partial bar shows its part; every other sprite its whole rect.
        float fill = 1;
        if (item.image && item.image->fill_method == FillMethod::Horizontal)
            fill = std::clamp(item.image->fill, 0.f, 1.f);
        float x0 = -item.size.x / 2, y0 = -item.size.y / 2, y1 = item.size.y / 2;
        float x1 = x0 + item.size.x * fill;
        float u0 = reg->x / reg->page_w, u1 = (reg->x + reg->w * fill) / reg->page_w;
        float v0 = reg->y / reg->page_h, v1 = (reg->y + reg->h) / reg->page_h;
        SDL_Color c = toSdl(item.color());
        auto at = [&](float x, float y, float u, float v) {
            Vec2 p = view.toPixels(item.world.apply({x, y}));
            return SDL_Vertex{{p.x, p.y}, c, {u, v}};
        };
        SDL_Vertex tl = at(x0, y1, u0, v0), tr = at(x1, y1, u1, v0);
        SDL_Vertex br = at(x1, y0, u1, v1), bl = at(x0, y0, u0, v1);
        verts_.insert(verts_.end(), {tl, tr, br, tl, br, bl});
    }
    if (!page) return;
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, page, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

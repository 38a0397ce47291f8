#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_list.hpp"
#include "engine/sdl/batch.hpp"
#include "engine/sdl/effect_canvas.hpp"
#include "engine/sdl/sprite_textures.hpp"
#include "engine/sdl/text_cache.hpp"

class Engine;

// Draws the engine's scene as its draw list says (the same list automation reads): sprites
// from the atlas, texts from the text page and effects from their shapes, gathered into as
// few SDL calls as the changes of texture and blending allow. It only reads the scene.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* r, SpriteTextures& sprites, TextCache& texts)
        : batch_(r), sprites_(sprites), texts_(texts), shapes_(r) {}

    void render(Engine& eng, const View& view);
    // Draws one item of the list; `render` draws them all.
    void draw(Engine& eng, const View& view, const DrawItem& item);
    // Sends what is gathered; drawing that bypasses the renderer comes after this.
    void flush() { batch_.flush(); }

    // For overlays drawn over the scene: one sprite over a local rect, a text in a box of
    // `box` design units (width 0: no wrapping), an effect at a point.
    void sprite(Engine& eng, const View& view, const std::string& path, const Affine& m, Vec2 size,
                Color tint);
    void text(const View& view, const Text& t, Vec2 box, const Affine& m, float alpha, float tint);
    void radial(Engine& eng, const View& view, const std::string& path, const Affine& m, Vec2 size,
                float amount, Color tint);
    EffectCanvas& canvas() { return canvas_; }

    SpriteTextures& sprites() { return sprites_; }
    const std::vector<DrawItem>& lastList() const { return items_; }

  private:
    const AtlasRegion* region(Engine& eng, std::string_view path);
    // Whether a local rect of `size` on `m` lies wholly outside the output: its art is then
    // neither drawn nor loaded.
    bool offScreen(const View& view, const Affine& m, Vec2 size) const;
    // The last item of the list whose opaque art paints over the whole output, 0 when none:
    // nothing before it shows, so it is neither drawn nor its art loaded.
    size_t firstSeen(Engine& eng, const View& view);
    // The region's pixels u0..u1, v0..v1 over the local rect x0..x1, y0..y1 (y up) of `m`.
    void quad(const AtlasRegion& reg, SDL_BlendMode mode, const View& view, const Affine& m,
              LocalQuad q, float u0, float v0, float u1, float v1, SDL_Color tint);
    void image(Engine& eng, const View& view, const DrawItem& item);
    void textPart(const TextCache::Part& part, const View& view, const Affine& m, LocalQuad q,
                  SDL_Color tint);

    Batch batch_;
    SpriteTextures& sprites_;
    TextCache& texts_;
    EffectTextures shapes_;
    SdlEffectCanvas canvas_{batch_, shapes_};
    std::vector<DrawItem> items_;
};

#pragma once

#include <SDL.h>

#include "engine/draw/clip_effects.hpp"

class Batch;

// Soft shapes of light made once as textures when the renderer starts (a disc, a ring for each
// of a set of thicknesses, a streak) and stretched, tinted and batched like sprites, so an
// explosion costs a few quads rather than hundreds of shaded triangles.
class EffectTextures {
  public:
    explicit EffectTextures(SDL_Renderer* r);
    ~EffectTextures();
    EffectTextures(const EffectTextures&) = delete;
    EffectTextures& operator=(const EffectTextures&) = delete;

    static constexpr int RINGS = 32;  // ring thicknesses: inner radius i / RINGS of the outer

    SDL_Texture* texture() const { return tex_; }
    float size() const { return static_cast<float>(PAGE); }
    SDL_Rect glow() const { return cell(0); }
    SDL_Rect streak() const { return cell(1); }
    SDL_Rect ring(int i) const { return cell(2 + i); }

  private:
    static constexpr int PAGE = 1024;
    static constexpr int CELL = 128;  // each shape's pixels, in a cell two pixels larger
    static SDL_Rect cell(int i) {
        const int per_row = PAGE / (CELL + 2);
        return {1 + (i % per_row) * (CELL + 2), 1 + (i / per_row) * (CELL + 2), CELL, CELL};
    }
    SDL_Texture* tex_ = nullptr;
};

// The effects' canvas on the renderer: output pixels.
class SdlEffectCanvas : public EffectCanvas {
  public:
    SdlEffectCanvas(Batch& batch, const EffectTextures& shapes) : batch_(batch), shapes_(shapes) {}

    void glow(Vec2 c, float radius, Color inner, Color outer, bool add = true) override;
    void ring(Vec2 c, float r_in, float r_out, Color color, bool add = true) override;
    void ray(Vec2 c, float angle, float r0, float r1, float width, Color color,
             bool add = true) override;
    void rect(Rect box, Color color, bool add = false) override;

  private:
    // A shape's cell stretched over the quad with corners a (its top left), b, c, d.
    void shape(const SDL_Rect& cell, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color, bool add);

    Batch& batch_;
    const EffectTextures& shapes_;
};

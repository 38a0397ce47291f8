#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/geometry.hpp"

// Colour with alpha, 0..1 per channel, as SDL vertex colours want it (rounded).
SDL_Color toSdl(const Color& c);

// Triangles in output pixels, gathered while they share a texture and a blend mode and sent
// to SDL in one call, so a frame costs a few calls rather than one per sprite.
class Batch {
  public:
    explicit Batch(SDL_Renderer* r);
    SDL_Renderer* renderer() const { return r_; }

    // Where drawing shows, in output pixels: what lies wholly outside is dropped, and an upright
    // quad is cut to it (at whole texels), so the software renderer never scales pixels it
    // cannot show.
    void setBounds(Rect bounds) { bounds_ = bounds; }
    const Rect& bounds() const { return bounds_; }
    // Whether an upright quad over `box` paints every pixel of the bounds: a GPU fills the
    // pixels whose centres it holds, the software renderer whole pixels from its left edge on.
    bool paintsAll(const Rect& box) const;
    // Two triangles over the corners top left, top right, bottom right, bottom left; the
    // software renderer copies an upright one as a rectangle.
    void quad(SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex& tl, const SDL_Vertex& tr,
              const SDL_Vertex& br, const SDL_Vertex& bl);
    void triangle(SDL_Texture* tex, SDL_BlendMode mode, const SDL_Vertex& a, const SDL_Vertex& b,
                  const SDL_Vertex& c);
    // Sends what is gathered: before the frame is shown or read, and before a texture that
    // gathered triangles use is written to.
    void flush();
    // Calls made to SDL so far.
    long long calls() const { return calls_; }

  private:
    void use(SDL_Texture* tex, SDL_BlendMode mode);
    // Cuts an upright quad to the bounds; false when nothing of it shows.
    bool clip(SDL_Texture* tex, SDL_Vertex& tl, SDL_Vertex& br) const;

    SDL_Renderer* r_;
    bool software_;
    SDL_Texture* tex_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    Rect bounds_{0, 0, 1e9f, 1e9f};
    std::vector<SDL_Vertex> verts_;
    long long calls_ = 0;
};

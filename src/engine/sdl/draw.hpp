#pragma once

#include <SDL.h>

#include <vector>

#include "engine/sdl/view.hpp"

// Colour with alpha, 0..1 per channel, as SDL vertex colours want it.
SDL_Color toSdl(const Color& c);

// Triangles in output pixels, sent to SDL in one call per shape.
class Draw {
  public:
    explicit Draw(SDL_Renderer* r) : r_(r) {}
    SDL_Renderer* renderer() const { return r_; }

    // A textured quad: the local rect [x0,x1] x [y0,y1] through `m` and the view, with texture
    // coordinates u0..u1, v0..v1 (v grows downward as in the image).
    void quad(SDL_Texture* tex, const View& view, const Affine& m, float x0, float y0, float x1,
              float y1, float u0, float v0, float u1, float v1, SDL_Color tint);
    // A fan from the rect's centre over the clockwise sweep from 12 o'clock, `amount` of a turn:
    // the radial fill of rings and cooldowns.
    void radial(SDL_Texture* tex, const View& view, const Affine& m, Vec2 size, float amount,
                SDL_Color tint);

    // Untextured effects in output pixels; `add` blends additively (light).
    void glow(SDL_FPoint c, float radius, SDL_Color inner, SDL_Color outer, bool add = true);
    void ring(SDL_FPoint c, float r_in, float r_out, SDL_Color color, bool add = true);
    void ray(SDL_FPoint c, float angle_rad, float r0, float r1, float width, SDL_Color color,
             bool add = true);
    void sparkle(SDL_FPoint c, float radius, SDL_Color color);
    void rect(SDL_FRect box, SDL_Color color, bool add = false);

  private:
    void flush(SDL_Texture* tex, bool add);
    SDL_Renderer* r_;
    std::vector<SDL_Vertex> verts_;
};

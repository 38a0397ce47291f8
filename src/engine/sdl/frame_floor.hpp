#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/draw/draw_list.hpp"

class Engine;
class SpriteTextures;

// The least a frame can cost to draw: the same frame's sprites, each one quad, all from one
// atlas page in a single SDL_RenderGeometry call, with no texts and no effects. The frame
// benchmark times it beside the real drawing.
class FrameFloor {
  public:
    // Draws the floor of the scene's frame; the sprites it could not take (on a second atlas
    // page) are counted in `skipped`.
    void draw(Engine& eng, SpriteTextures& sprites, SDL_Renderer* r, const View& view);
    long long skipped() const { return skipped_; }

  private:
    std::vector<DrawItem> items_;
    std::vector<SDL_Vertex> verts_;
    long long skipped_ = 0;
};

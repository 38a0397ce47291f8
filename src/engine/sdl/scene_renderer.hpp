#pragma once

#include "engine/sdl/draw.hpp"
#include "engine/sdl/sprite_textures.hpp"
#include "engine/sdl/text_cache.hpp"

class Engine;
class Node;

// Draws the engine's scene in tree order: sprites, texts and the animator clips of every
// shown node, with its world transform, colour and the group alpha reaching it.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* r, SpriteTextures& sprites, TextCache& texts)
        : draw_(r), sprites_(sprites), texts_(texts) {}

    void render(Engine& eng, const View& view);
    Draw& draw() { return draw_; }
    // Draws one sprite over a local rect (used by overlays too).
    void sprite(Engine& eng, const View& view, const std::string& path, const Affine& m, Vec2 size,
                SDL_Color tint);
    SDL_Texture* texture(Engine& eng, const std::string& path);
    // Draws a text in a box of `box` design units (width 0: no wrapping) at `m`.
    void text(const View& view, const Text& t, Vec2 box, const Affine& m, float alpha, float tint);

  private:
    struct Inherited {
        Affine world;
        float alpha = 1;
        float tint = 1;  // darkening of pressed buttons
    };
    void walk(Engine& eng, const View& view, const Node& n, Inherited up);
    void image(Engine& eng, const View& view, const Node& n, const Affine& m, float alpha,
               float tint);
    void clip(Engine& eng, const View& view, const Node& n, const Affine& m, float alpha,
              bool behind);

    Draw draw_;
    SpriteTextures& sprites_;
    TextCache& texts_;
};

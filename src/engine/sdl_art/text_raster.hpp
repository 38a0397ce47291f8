#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/sdl_art/text_fit.hpp"

// Texts rasterised with SDL_ttf as the game shows them: white glyphs, and the same glyphs
// stroked `border` pixels wide for the dark outline under them. Needs no window.
class TextRaster {
  public:
    struct Images {
        SDL_Surface* fill = nullptr;  // nullptr when the text renders nothing
        SDL_Surface* outline = nullptr;
        int border = 0;  // the outline image's extra pixels on each side
        TextFit fit;     // the lines drawn and their size
    };

    explicit TextRaster(std::string font_file);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // The text fitted into its box (fitText). The caller frees both surfaces. Sizes above 256
    // pixels are drawn at 256.
    Images render(const TextRequest& request);

  private:
    TTF_Font* font(int px, int outline);

    std::string font_file_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

// The bounds of the pixels with any alpha; empty for a clear surface.
SDL_Rect inkBounds(SDL_Surface* s);

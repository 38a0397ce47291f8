#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/ui.hpp"

// The CJK font file: fontconfig's match for WenQuanYi Micro Hei, else Debian's known path.
// Throws std::runtime_error naming the package when neither exists.
std::string findCjkFont();

// Texts rendered once per (string, pixel size, wrap width, alignment) and kept while they are
// used: a white fill and a dark outline, tinted and faded at draw time.
class TextCache {
  public:
    struct Rendered {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0;  // the fill's pixels
        int border = 0;    // the outline's extra pixels on each side
        long long used = 0;
    };

    TextCache(SDL_Renderer* r, std::string font_file) : r_(r), font_file_(std::move(font_file)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when the text cannot be rendered (empty, or the font fails).
    const Rendered* get(const std::string& str, int px, int wrap_px, TextAlign align);
    // Frees texts not drawn for a while; called once a frame.
    void endFrame();

  private:
    TTF_Font* font(int px, int outline);
    SDL_Texture* render(TTF_Font* f, const std::string& str, int wrap_px, int& w, int& h);

    SDL_Renderer* r_;
    std::string font_file_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, Rendered> texts_;
    long long frame_ = 0;
};

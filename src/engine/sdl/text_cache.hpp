#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/sdl/shelf_packer.hpp"
#include "engine/sdl_art/cjk_font.hpp"
#include "engine/sdl_art/text_raster.hpp"

class Batch;

// Texts rendered once per request (string, pixel sizes, box, alignment) and kept on one atlas
// page while they are drawn: a white fill and a dark outline, tinted and faded at draw time.
// Only the pixels a text inks are kept. The page is made with the cache, so texts that change
// in a flight (the distance, the gold) make no texture.
class TextCache {
  public:
    // A part of a text's image stored on the page: `at` in the image, `page` on the page.
    struct Part {
        SDL_Rect at{0, 0, 0, 0};
        SDL_Rect page{0, 0, 0, 0};
        int image_w = 0, image_h = 0;
    };
    struct Rendered {
        Part fill, outline;
        int w = 0, h = 0;  // the fill's image
        int border = 0;    // the outline's extra pixels on each side
        long long used = 0;
    };

    TextCache(SDL_Renderer* r, std::string font_file);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when the text cannot be rendered (empty, or the font fails). A text new to the
    // page is written to it, so `pending` is sent first.
    const Rendered* get(const TextRequest& request, Batch& pending);
    SDL_Texture* page() const { return page_; }
    float pageSize() const { return static_cast<float>(PAGE); }
    // Frees texts not drawn for a while; called once a frame.
    void endFrame();

  private:
    static constexpr int PAGE = 2048;
    using Key = TextRequest;

    bool store(SDL_Surface* image, Part& part);
    void release(const Rendered& r);
    void evictOlderThan(long long frames);

    SDL_Renderer* r_;
    TextRaster raster_;
    SDL_Texture* page_ = nullptr;
    ShelfPacker packer_{PAGE, PAGE};
    std::map<Key, Rendered> texts_;
    long long frame_ = 0;
};

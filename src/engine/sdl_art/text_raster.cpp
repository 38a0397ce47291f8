#include "engine/sdl_art/text_raster.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/sdl_art/sprite_pixels.hpp"

TextRaster::TextRaster(std::string font_file) : font_file_(std::move(font_file)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
}

TextRaster::~TextRaster() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TextRaster::font(int px, int outline) {
    auto key = std::make_pair(px, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file_.c_str(), px);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

// The lines are broken already: wrapping only at their newlines.
static SDL_Surface* renderWith(TTF_Font* f, const std::string& str) {
    if (!f) return nullptr;
    return TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), {255, 255, 255, 255}, 0);
}

TextRaster::Images TextRaster::render(const TextRequest& request) {
    Images out;
    if (request.str.empty() || request.px <= 0) return out;
    TextRequest capped = request;
    capped.px = std::min(request.px, 256);
    out.fit = fitText(capped, [this](int size) { return font(size, 0); });
    int px = out.fit.px;
    TextAlign align = request.align;
    static const int WRAP_ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    out.border = std::max(1, px / 12);
    TTF_Font* fill = font(px, 0);
    TTF_Font* edge = font(px, out.border);
    for (TTF_Font* f : {fill, edge})
        if (f) TTF_SetFontWrappedAlign(f, WRAP_ALIGN[static_cast<int>(align)]);
    out.fill = renderWith(fill, out.fit.shown);
    if (out.fill) out.outline = renderWith(edge, out.fit.shown);
    return out;
}

SDL_Rect inkBounds(SDL_Surface* s) {
    return alphaBounds(s, 1);
}

#include "engine/sdl/text_cache.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

static const char* KNOWN_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

static std::string askFontconfig() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    std::string out;
    if (FILE* p = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    // fontconfig falls back to any font; only the CJK face will do.
    return out.find("wqy") != std::string::npos ? out : std::string{};
#endif
}

std::string findCjkFont() {
    std::string found = askFontconfig();
    if (!found.empty() && std::filesystem::exists(found)) return found;
    if (std::filesystem::exists(KNOWN_FONT)) return KNOWN_FONT;
    throw std::runtime_error(
        "the Chinese font WenQuanYi Micro Hei is missing: install it with "
        "`apt-get install fonts-wqy-microhei`");
}

TextCache::~TextCache() {
    for (auto& [key, t] : texts_) {
        SDL_DestroyTexture(t.fill);
        SDL_DestroyTexture(t.outline);
    }
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int px, int outline) {
    auto key = std::make_pair(px, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file_.c_str(), px);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

SDL_Texture* TextCache::render(TTF_Font* f, const std::string& str, int wrap_px, int& w, int& h) {
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), {255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, wrap_px)));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const TextCache::Rendered* TextCache::get(const std::string& str, int px, int wrap_px,
                                          TextAlign align) {
    if (str.empty() || px <= 0) return nullptr;
    px = std::min(px, 256);
    auto key = std::make_tuple(str, px, wrap_px, static_cast<int>(align));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        static const int WRAP_ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                         TTF_WRAPPED_ALIGN_RIGHT};
        Rendered r;
        r.border = std::max(1, px / 12);
        TTF_Font* fill = font(px, 0);
        TTF_Font* edge = font(px, r.border);
        for (TTF_Font* f : {fill, edge})
            if (f) TTF_SetFontWrappedAlign(f, WRAP_ALIGN[static_cast<int>(align)]);
        r.fill = render(fill, str, wrap_px, r.w, r.h);
        int ow = 0, oh = 0;
        r.outline = render(edge, str, wrap_px > 0 ? wrap_px + 2 * r.border : 0, ow, oh);
        it = texts_.emplace(key, r).first;
    }
    it->second.used = frame_;
    return it->second.fill ? &it->second : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > 120) {
            SDL_DestroyTexture(it->second.fill);
            SDL_DestroyTexture(it->second.outline);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

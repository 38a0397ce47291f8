#include "engine/sdl/screenshot.hpp"

#include <SDL_image.h>

#include <unordered_set>

static ShotStats measure(const SDL_Surface* s) {
    ShotStats out;
    std::unordered_set<Uint32> colours;
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            h = (h ^ row[x]) * 1099511628211ull;
            if (x % 4 == 0 && y % 4 == 0) colours.insert(row[x]);
        }
    }
    out.colours = static_cast<int>(colours.size());
    out.fingerprint = h;
    return out;
}

std::string saveScreenshot(SDL_Renderer* r, const std::function<void(const View&)>& paint,
                           const std::string& png_path, ShotStats* stats) {
    const int w = static_cast<int>(DESIGN_W), h = static_cast<int>(DESIGN_H);
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return std::string("no off-screen frame: ") + SDL_GetError();
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    paint(View{});
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    if (!shot ||
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
        error = std::string("cannot read the frame: ") + SDL_GetError();
    else if (IMG_SavePNG(shot, png_path.c_str()) != 0)
        error = png_path + ": " + IMG_GetError();
    else if (stats)
        *stats = measure(shot);
    SDL_FreeSurface(shot);
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    return error;
}

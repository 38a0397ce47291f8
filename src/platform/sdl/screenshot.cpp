#include "screenshot.hpp"

#include <SDL_image.h>

std::string saveScreenshot(SDL_Renderer* r, const std::function<void(const View&)>& paint,
                           const std::string& png_path) {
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
    SDL_FreeSurface(shot);
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    return error;
}

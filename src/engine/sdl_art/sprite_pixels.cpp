#include "engine/sdl_art/sprite_pixels.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/platform/files.hpp"

SDL_Surface* loadImage(const std::string& file, std::string& error) {
    auto bytes = Files::readNow(file);
    if (!bytes) {
        error = "cannot read " + file;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        error = file + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!argb) error = file + ": " + SDL_GetError();
    return argb;
}

SDL_Rect opaqueCore(SDL_Surface* s) {
    SDL_Rect best{0, 0, 0, 0};
    if (!s || s->format->BytesPerPixel != 4) return best;
    const Uint32 amask = s->format->Amask;
    // Row by row, the run of opaque pixels above each column; the largest rectangle under each
    // row's skyline comes from a stack of rising runs.
    std::vector<int> run(static_cast<size_t>(s->w) + 1, 0);
    std::vector<int> stack;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) run[x] = (row[x] & amask) == amask ? run[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= s->w; ++x) {
            while (!stack.empty() && run[stack.back()] >= run[x]) {
                int height = run[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                if (height * (x - left) > best.w * best.h)
                    best = {left, y - height + 1, x - left, height};
            }
            stack.push_back(x);
        }
    }
    SDL_UnlockSurface(s);
    return best;
}

SDL_Rect alphaBounds(SDL_Surface* s, Uint32 least) {
    SDL_Rect box{0, 0, 0, 0};
    if (!s || s->format->BytesPerPixel != 4) return box;
    const Uint32 amask = s->format->Amask;
    const int shift = s->format->Ashift;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (((row[x] & amask) >> shift) < least) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    if (x1 >= 0) box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return box;
}

SDL_Rect visibleBounds(SDL_Surface* s) {
    return alphaBounds(s, 128);
}

#include "engine/sdl/sprite_textures.hpp"

#include <SDL_image.h>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/sprite_catalog.hpp"

SDL_Surface* loadImage(const std::string& file, std::string& error) {
    auto bytes = Files::readNow(file);
    if (!bytes) {
        error = "cannot read " + file;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) error = file + ": " + IMG_GetError();
    return s;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [path, tex] : textures_) SDL_DestroyTexture(tex);
}

SDL_Texture* SpriteTextures::get(const std::string& path, const SpriteCatalog& catalog, Log& log) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    if (missing_.count(path)) return nullptr;
    std::string error;
    SDL_Texture* tex = nullptr;
    if (const auto* entry = catalog.find(path)) {
        if (SDL_Surface* s = loadImage(dir_ + "/" + entry->file, error)) {
            tex = SDL_CreateTextureFromSurface(r_, s);
            SDL_FreeSurface(s);
            if (!tex) error = path + ": " + SDL_GetError();
        }
    } else {
        error = "no sprite \"" + path + "\" in the catalog";
    }
    if (!tex) {
        missing_.insert(path);
        log.warn("sprite not drawn: " + error);
        return nullptr;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    textures_[path] = tex;
    return tex;
}

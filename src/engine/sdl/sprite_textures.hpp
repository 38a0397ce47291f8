#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

class SpriteCatalog;
class Log;

// The sprites' textures, loaded on first use from the PNG the catalog names and kept.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* r, std::string sprites_dir)
        : r_(r), dir_(std::move(sprites_dir)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr for a path without art (warned once per path).
    SDL_Texture* get(const std::string& path, const SpriteCatalog& catalog, Log& log);

  private:
    SDL_Renderer* r_;
    std::string dir_;
    std::map<std::string, SDL_Texture*> textures_;
    std::set<std::string> missing_;
};

// Loads an image file through the engine's file service; nullptr with `error` set on failure.
SDL_Surface* loadImage(const std::string& file, std::string& error);

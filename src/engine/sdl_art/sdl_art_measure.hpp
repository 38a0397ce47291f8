#pragma once

#include <map>
#include <string>

#include "engine/draw/art_measure.hpp"
#include "engine/sdl_art/text_raster.hpp"

// The art measured with SDL_ttf and SDL_image, as the desktop renderer draws it; each text and
// sprite is measured once and remembered.
class SdlArtMeasure : public ArtMeasure {
  public:
    // Throws std::runtime_error when the font is missing.
    explicit SdlArtMeasure(std::string sprites_dir);

    const TextImage* text(const TextRequest& request) override;
    SpriteShape sprite(const std::string& file) override;

  private:
    std::string sprites_dir_;
    TextRaster raster_;
    std::map<TextRequest, TextImage> texts_;
    std::map<std::string, SpriteShape> sprites_;
};

#pragma once

#include <string>

#include "engine/core/geometry.hpp"
#include "engine/draw/text_request.hpp"

// A text as the renderer rasterises it: an image of w x h pixels with a dark outline image
// `border` pixels larger on every side, and where their glyphs put ink.
struct TextImage {
    int w = 0, h = 0;
    int border = 0;
    Rect ink;          // pixels the fill's glyphs touch, in the fill image
    Rect outline_ink;  // pixels the outline touches, in the fill image's coordinates
    TextFit fit;       // how it was fitted into its box
};

// What the art looks like, measured with the very fonts and images the renderer draws, so that
// a list of what is drawn can say where texts land and which art hides what lies below it.
class ArtMeasure {
  public:
    virtual ~ArtMeasure() = default;
    // A text fitted into its box; nullptr when nothing renders.
    virtual const TextImage* text(const TextRequest& request) = 0;
    // A sprite's image, by the file its catalog entry names: its size in pixels, the largest
    // rectangle of fully opaque pixels in it (empty when it has none) and the bounds of what
    // shows of it (pixels at least half opaque), which a sprite with a soft glow or a shadow
    // draws inside its rect.
    struct SpriteShape {
        Vec2 size;
        Rect opaque;
        Rect visible;
    };
    virtual SpriteShape sprite(const std::string& file) = 0;
};

#pragma once

#include <optional>
#include <vector>

#include "engine/draw/draw_list.hpp"

class ArtMeasure;

// Where a drawn item lands on the design screen, in design pixels (origin top left, y down).
struct DrawBounds {
    Rect rect;                     // a sprite's rect, a text's glyphs, an effect's shapes
    std::optional<Rect> clip;      // a partial fill: the part of `rect` drawn
    Rect opaque;                   // the part it paints fully opaque; empty when none
    Rect visible;                  // a sprite: the part of `rect` its art shows; a text: its box
    const TextFit* fit = nullptr;  // a text: how it was fitted into its box
};

DrawBounds drawBounds(const DrawItem& item, const SpriteCatalog& sprites, ArtMeasure& art);

// For each item, whether the opaque parts of the items drawn after it hide it wholly.
std::vector<bool> coveredItems(const std::vector<DrawBounds>& bounds);

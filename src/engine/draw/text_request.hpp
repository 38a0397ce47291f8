#pragma once

#include <string>
#include <tuple>

#include "engine/scene/ui.hpp"

// A text as the rasteriser is asked for it: its string at `px` pixels, fitted into a box of
// `box_w` x `box_h` pixels. A box 0 wide fits nothing: one line per paragraph, as written.
struct TextRequest {
    std::string str;
    int px = 0;
    int min_px = 0;  // the size a text that does not fit shrinks to before it is cut short
    int box_w = 0, box_h = 0;
    TextAlign align = TextAlign::Center;
    // Spelled out: the browser build's standard library has no <=> for strings.
    bool operator<(const TextRequest& o) const {
        return std::tie(str, px, min_px, box_w, box_h, align) <
               std::tie(o.str, o.px, o.min_px, o.box_w, o.box_h, o.align);
    }
};

// How a text was fitted into its box: the lines drawn, joined by '\n', and at what size.
struct TextFit {
    std::string shown;
    int px = 0;
    int lines = 0;
    int max_lines = 0;  // the lines the box holds at that size (at least one)
    bool cut = false;   // it did not fit even at the smallest size and ends with an ellipsis
};

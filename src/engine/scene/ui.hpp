#pragma once

#include <functional>
#include <string>

#include "engine/core/math.hpp"

class Node;

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A sprite drawn over the node's rect (node size, centred on the node).
struct Image {
    std::string sprite;  // resource path such as "menu/set3"; empty draws nothing
    Color color;
    float fill = 1.f;  // 0..1, used by fill methods other than None
    FillMethod fill_method = FillMethod::None;
    int slice = 0;         // nine-slice border in sprite pixels; 0 stretches the whole sprite
    bool raycast = false;  // swallows pointer events (dialog backgrounds)
};

enum class TextAlign { Left, Center, Right };

// A text fills its node's rect (its box): one that does not fit shrinks down to `min_size`,
// then ends with an ellipsis.
struct Text {
    static constexpr int READABLE_SIZE = 20;  // about 12 pt on a phone
    std::string str;
    Color color;
    int font_size = 28;
    int min_size = READABLE_SIZE;
    TextAlign align = TextAlign::Center;
    bool outline = true;
};

struct Button {
    bool interactable = true;
    Vec2 touch;  // the touch area, centred on the node, where it is larger than the node's rect
    std::function<void()> on_click;
    bool pressed = false;  // held down right now (drawn darker)
};

// Multiplies the alpha of the node and everything below it.
struct GroupAlpha {
    float alpha = 1.f;
};

// A touch area with its own down / up / exit handlers (the flight's steering pad).
struct PointerArea {
    std::function<void()> on_down;
    std::function<void()> on_up;
    std::function<void()> on_exit;
    std::function<void()> on_click;
};

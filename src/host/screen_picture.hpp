#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/node.hpp"
#include "game/core/strings.hpp"

// A screen as it stood: which of its nodes showed, where, and what they drew. Put back on the
// same screen of a game booted again, it shows what the player last saw there (the results of
// the flight just flown) without running the screen's opening again, which would pay twice.
class ScreenPicture {
  public:
    static ScreenPicture take(const Node& screen);
    // On a screen of the same layout; nodes made since the picture was taken keep their state.
    void put(Node& screen) const;

  private:
    struct Part {
        bool shown = false;
        Vec3 pos;
        Vec3 scale;
        float rot = 0;
        std::optional<std::string> sprite;
        float fill = 1;
        Color image_color;
        std::optional<std::string> text;
        std::optional<Say> said;  // a string-table entry: shown again when the language changes
        Color text_color;
        std::optional<float> alpha;
        // Each child by name, in the node's order (two lists: a pair would need Part whole here).
        std::vector<std::string> child_names;
        std::vector<Part> children;
    };
    static Part takePart(const Node& n);
    static void putPart(const Part& part, Node& n);

    Part root_;
};

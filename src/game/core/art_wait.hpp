#pragma once

#include <functional>
#include <optional>

#include "game/core/screen.hpp"

class Node;

// A screen asked for while the art it shows is still on its way (the browser loads it behind
// the menu): a line says how far the art has come, and the screen opens the frame it is in.
class ArtWait {
  public:
    // Set by a front end that loads art late: the share of it in so far, 0 to 100; none once it
    // is all in. Unset, as everywhere else, nothing ever waits.
    static std::function<std::optional<int>()> arriving;
    static std::optional<int> share();

    struct Target {
        ScreenId screen;
        const char* line_key;  // the line's text, with the share for {0}
        bool covers;           // the screen opened hides the one that asked for it
    };
    // Opens `target` from `from` at once when its art is in; else says so on `line` and waits.
    void open(Node& from, Node& line, Target target);
    // Each frame: opens what waits once its art is in.
    void poll(Node& from, Node& line) {
        if (waiting_) open(from, line, *waiting_);
    }
    // Another button pressed, or the screen left: nothing waits any more.
    void cancel(Node& line);

  private:
    std::optional<Target> waiting_;
};

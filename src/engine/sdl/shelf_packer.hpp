#pragma once

#include <optional>
#include <vector>

// Places rectangles on a page row by row ("shelves" of about one height each). Places given
// back are reused by later rectangles of about their height.
class ShelfPacker {
  public:
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    };

    ShelfPacker(int w, int h) : w_(w), h_(h) {}
    // A free place of w x h, or nullopt when the page has none.
    std::optional<Place> place(int w, int h);
    // Gives back a place that place() returned.
    void release(const Place& p);
    void clear() { shelves_.clear(); }

  private:
    struct Gap {
        int x, w;
    };
    struct Shelf {
        int y, h, end;
        std::vector<Gap> gaps;
    };
    std::vector<Shelf> shelves_;
    int w_, h_;
};

#pragma once

#include <optional>
#include <vector>

// Places rectangles on a page row by row ("shelves"). Places given back are reused by later
// rectangles of about their height.
class ShelfPacker {
  public:
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Which rectangles a shelf takes: those of about its height, which suits rectangles that
    // come and go in any order; or any not taller, for a set placed tallest first.
    enum class Fill { Close, AnyLower };

    ShelfPacker(int w, int h, Fill fill = Fill::Close) : w_(w), h_(h), fill_(fill) {}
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
    bool fits(int shelf_h, int h) const;

    std::vector<Shelf> shelves_;
    int w_, h_;
    Fill fill_;
};

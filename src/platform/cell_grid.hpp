#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The colliders of one physics step by grid cell: an open-addressing table whose storage stays
// from step to step, so a step on a field no fuller than before allocates nothing.
class CellGrid {
  public:
    // Empties the grid for a step that will add about `expected` entries.
    void reset(size_t expected);
    // Calls `visit(item)` for each item the cell received before, oldest first, then adds
    // `item` to the cell.
    template <class F>
    void visitThenAdd(int gx, int gy, uint32_t item, F&& visit) {
        Slot& s = slot(gx, gy);
        for (uint32_t k = s.head; k != NONE; k = links_[k].next) visit(links_[k].item);
        append(s, item);
    }

  private:
    static constexpr uint32_t NONE = ~0u;
    struct Slot {
        uint64_t cell = 0;
        uint32_t stamp = 0;  // the slot holds a cell of this step when it equals stamp_
        uint32_t head = NONE, tail = NONE;
    };
    struct Link {
        uint32_t item;
        uint32_t next;
    };
    Slot& slot(int gx, int gy);
    void append(Slot& s, uint32_t item);
    void grow();

    std::vector<Slot> slots_;
    std::vector<Link> links_;
    size_t used_ = 0;
    uint32_t stamp_ = 0;
};

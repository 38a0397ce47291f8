#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The colliders of one physics step by grid cell. A field whose cells fit a small rectangle
// (every flight) gets a plain array over it; a sparser one gets an open-addressing table. Both
// keep their storage from step to step, so a step on a field no fuller than before allocates
// nothing.
class CellGrid {
  public:
    // The cells a step's entries fall in, inclusive.
    struct Range {
        int x0, y0, x1, y1;
    };
    // Empties the grid for a search that will add about `expected` entries within `range`.
    void reset(size_t expected, Range range);
    // Calls `visit(item)` for each item the cell received before, oldest first, then adds
    // `item` to the cell.
    template <class F>
    void visitThenAdd(int gx, int gy, uint32_t item, F&& visit) {
        Span& s = dense_ ? denseCell(gx, gy) : slot(gx, gy).span;
        for (uint32_t k = s.head; k != NONE; k = links_[k].next) visit(links_[k].item);
        append(s, item);
    }
    void add(int gx, int gy, uint32_t item) {
        append(dense_ ? denseCell(gx, gy) : slot(gx, gy).span, item);
    }
    // Calls `visit(item)` for each item of the cell, oldest first.
    template <class F>
    void visit(int gx, int gy, F&& visit) const {
        const Span* s = dense_ ? &cells_[denseIndex(gx, gy)] : find(gx, gy);
        if (!s) return;
        for (uint32_t k = s->head; k != NONE; k = links_[k].next) visit(links_[k].item);
    }

  private:
    static constexpr uint32_t NONE = ~0u;
    // A cell's items: the first and last of its links.
    struct Span {
        uint32_t head = NONE, tail = NONE;
    };
    struct Slot {
        uint64_t cell = 0;
        uint32_t stamp = 0;  // the slot holds a cell of this step when it equals stamp_
        Span span;
    };
    struct Link {
        uint32_t item;
        uint32_t next;
    };
    size_t denseIndex(int gx, int gy) const {
        return size_t(gx - range_.x0) * rows_ + size_t(gy - range_.y0);
    }
    Span& denseCell(int gx, int gy) {
        Span& s = cells_[denseIndex(gx, gy)];
        if (s.head == NONE) touched_.push_back(size_t(&s - cells_.data()));
        return s;
    }
    Slot& slot(int gx, int gy);
    const Span* find(int gx, int gy) const;
    void append(Span& s, uint32_t item);
    void grow();

    bool dense_ = false;
    Range range_{};
    size_t rows_ = 0;
    std::vector<Span> cells_;      // the array, column by column
    std::vector<size_t> touched_;  // its cells that hold items, emptied at the next reset
    std::vector<Slot> slots_;      // the table
    std::vector<Link> links_;
    size_t used_ = 0;
    uint32_t stamp_ = 0;
};

#include "engine/physics/cell_grid.hpp"

#include <algorithm>
#include <cstdint>

static uint64_t cellKey(int gx, int gy) {
    return (uint64_t(uint32_t(gx)) << 32) | uint32_t(gy);
}

// Mixes both coordinates into the low bits that pick the slot.
static size_t hashCell(uint64_t cell) {
    cell = (cell ^ (cell >> 31)) * 0xBF58476D1CE4E5B9ull;
    return size_t(cell ^ (cell >> 29));
}

// The array is chosen while it has no more cells than this many per entry (or a screenful).
constexpr int64_t DENSE_CELLS_PER_ENTRY = 8;
constexpr int64_t DENSE_CELLS_ANYWAY = 1024;

void CellGrid::reset(size_t expected, Range range) {
    links_.clear();
    int64_t cols = int64_t(range.x1) - range.x0 + 1, rows = int64_t(range.y1) - range.y0 + 1;
    int64_t limit = std::max(DENSE_CELLS_ANYWAY, DENSE_CELLS_PER_ENTRY * int64_t(expected));
    dense_ = cols > 0 && rows > 0 && cols <= limit && rows <= limit && cols * rows <= limit;
    if (dense_) {
        // Over the same rectangle as the last array, only the cells that were used need
        // emptying; the field's rectangle rarely changes from one step to the next.
        bool same = range.x0 == range_.x0 && range.y0 == range_.y0 && range.x1 == range_.x1 &&
                    range.y1 == range_.y1 && cells_.size() == size_t(cols * rows);
        if (same) {
            for (size_t i : touched_) cells_[i] = Span{};
        } else {
            cells_.assign(size_t(cols * rows), Span{});
        }
        touched_.clear();
        range_ = range;
        rows_ = size_t(rows);
        return;
    }
    used_ = 0;
    size_t want = 64;
    while (want < expected * 2) want *= 2;
    if (slots_.size() < want) {
        slots_.assign(want, Slot{});
        stamp_ = 0;
    }
    // A stamp that wrapped around could match slots of a step long past.
    if (++stamp_ == 0) {
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

CellGrid::Slot& CellGrid::slot(int gx, int gy) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    uint64_t cell = cellKey(gx, gy);
    size_t mask = slots_.size() - 1;
    for (size_t i = hashCell(cell) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {cell, stamp_, {}};
            ++used_;
            return s;
        }
        if (s.cell == cell) return s;
    }
}

const CellGrid::Span* CellGrid::find(int gx, int gy) const {
    if (slots_.empty()) return nullptr;
    uint64_t cell = cellKey(gx, gy);
    size_t mask = slots_.size() - 1;
    for (size_t i = hashCell(cell) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.stamp != stamp_) return nullptr;
        if (s.cell == cell) return &s.span;
    }
}

void CellGrid::append(Span& s, uint32_t item) {
    auto k = static_cast<uint32_t>(links_.size());
    links_.push_back({item, NONE});
    if (s.tail == NONE)
        s.head = k;
    else
        links_[s.tail].next = k;
    s.tail = k;
}

// Doubles the table and moves this step's cells over; their item lists stay as they are.
void CellGrid::grow() {
    std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.stamp != stamp_) continue;
        size_t i = hashCell(s.cell) & mask;
        while (slots_[i].stamp == stamp_) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

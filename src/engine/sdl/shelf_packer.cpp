#include "engine/sdl/shelf_packer.hpp"

#include <algorithm>

// A close shelf takes rectangles down to four fifths of its height, so little space goes to
// waste above them.
bool ShelfPacker::fits(int shelf_h, int h) const {
    return h <= shelf_h && (fill_ == Fill::AnyLower || h * 5 >= shelf_h * 4 - 8);
}

std::optional<ShelfPacker::Place> ShelfPacker::place(int w, int h) {
    if (w <= 0 || h <= 0 || w > w_ || h > h_) return std::nullopt;
    for (Shelf& s : shelves_) {
        if (!fits(s.h, h)) continue;
        for (size_t i = 0; i < s.gaps.size(); ++i) {
            Gap& g = s.gaps[i];
            if (g.w < w) continue;
            Place p{g.x, s.y, w, h};
            g.x += w;
            g.w -= w;
            if (g.w == 0) s.gaps.erase(s.gaps.begin() + static_cast<long>(i));
            return p;
        }
        if (s.end + w <= w_) {
            Place p{s.end, s.y, w, h};
            s.end += w;
            return p;
        }
    }
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().h;
    if (top + h > h_) return std::nullopt;
    shelves_.push_back({top, h, w, {}});
    return Place{0, top, w, h};
}

void ShelfPacker::release(const Place& p) {
    auto s =
        std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == p.y; });
    if (s == shelves_.end()) return;
    s->gaps.push_back({p.x, p.w});
    std::sort(s->gaps.begin(), s->gaps.end(), [](const Gap& a, const Gap& b) { return a.x < b.x; });
    std::vector<Gap> merged;
    for (const Gap& g : s->gaps) {
        if (!merged.empty() && merged.back().x + merged.back().w == g.x)
            merged.back().w += g.w;
        else
            merged.push_back(g);
    }
    // A gap at the shelf's end gives the end back.
    if (!merged.empty() && merged.back().x + merged.back().w == s->end) {
        s->end = merged.back().x;
        merged.pop_back();
    }
    s->gaps = std::move(merged);
}

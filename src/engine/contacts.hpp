#pragma once

#include <cstdint>
#include <vector>

#include "engine/cell_grid.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"

// The physics step: integrates rigid bodies, then finds trigger contacts that begin. Pairs come
// from a uniform grid, so the cost grows with the number of colliders, not with its square.
class Physics {
  public:
    Vec2 gravity{0, -900.f};  // design units per second squared
    float cell_size = 128.f;

    void step(float dt);
    size_t lastColliderCount() const { return colliders_.size(); }
    size_t overlappingPairs() const { return found_.size(); }

  private:
    struct Entry {
        Node* node;
        uint64_t key;  // handle packed: stable while the node lives
        Vec2 min, max;
        Vec2 centre;
        float radius;  // > 0 for circles
        uint32_t category, mask;
        int x0, y0, x1, y1;  // the grid cells the bounds cover
    };
    // An overlapping pair by the packed handles of its nodes, lower first.
    struct Pair {
        uint64_t a, b;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const = default;
    };
    void integrateAndCollect(float dt);
    void addEntry(Node& n);
    bool overlaps(const Entry& a, const Entry& b) const;
    void findPairs();
    void markBegun();
    void notifyBegun();

    // A pair of this step: its key and its colliders, the one collected first first.
    struct Found {
        Pair pair;
        uint32_t first, second;
    };

    // Kept from step to step so that a step allocates only when the field grows.
    std::vector<Entry> colliders_;
    CellGrid grid_;
    std::vector<Found> found_;                       // in the order found
    std::vector<std::pair<Pair, uint32_t>> sorted_;  // this step's pairs and where they were found
    std::vector<Pair> previous_;                     // last step's pairs, sorted
    std::vector<char> begun_;                        // by place in found_
};

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/cell_grid.hpp"
#include "engine/physics/pair_set.hpp"
#include "engine/scene/node.hpp"

// The physics step: integrates rigid bodies, then finds trigger contacts that begin. Colliders
// are sorted by category and mask first, so only kinds that can meet are searched together;
// pairs come from a uniform grid, or for a few colliders from testing each against each, so the
// cost grows with the number of colliders, not with its square.
//
// Pairs are reported, and their handlers called, in one order however they were found: by the
// later collected of the two, then by the first grid cell of `cell_size` the two share (column,
// then row), then by the earlier collected.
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
    // The colliders of one category and mask, in the order collected.
    struct Group {
        uint32_t category, mask;
        std::vector<uint32_t> members;
    };
    // The bounds do not meet: most of the candidates a grid cell gives.
    static bool apart(const Entry& a, const Entry& b) {
        return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
    }
    struct WorldTransform {
        Vec2 pos, scale;
        float rot;
    };
    // The nearest of the node and its ancestors that moves what it holds (nullptr: none).
    const Node* placer(const Node& n) {
        return n.placer_step_ == steps_ ? n.placer_ : findPlacer(n);
    }
    const Node* findPlacer(const Node& n);
    WorldTransform worldOf(const Node& node, Vec2 local);
    void integrateAndCollect(float dt);
    void addEntry(Node& n);
    bool overlaps(const Entry& a, const Entry& b) const;
    void sortIntoGroups();
    void findPairs();
    void findWithin(const std::vector<uint32_t>& members, bool check_masks);
    void findBetween(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    void testPair(uint32_t i, uint32_t j, bool check_masks) {
        const Entry& e = colliders_[i];
        const Entry& o = colliders_[j];
        if (check_masks && !((e.category & o.mask) || (o.category & e.mask))) return;
        if (!overlaps(e, o)) return;
        found_.push_back(
            {{std::min(e.key, o.key), std::max(e.key, o.key)}, std::min(i, j), std::max(i, j)});
    }
    void markBegun();
    void notifyBegun();

    // A pair of this step: its key and its colliders, the one collected first first.
    struct Found {
        PairSet::Pair pair;
        uint32_t first, second;
    };
    bool foundBefore(const Found& x, const Found& y) const;

    // Kept from step to step so that a step allocates only when the field grows.
    uint64_t steps_ = 0;
    float per_cell_ = 1;  // 1 / cell_size, divided once a step rather than for each collider
    std::vector<Entry> colliders_;
    std::vector<Group> groups_;
    size_t groups_used_ = 0;
    CellGrid::Range range_{0, 0, -1, -1};
    CellGrid grid_;
    std::vector<CellGrid::Range> fine_;  // the cells of one kind's own grid, by place in it
    std::vector<Found> found_;           // in the order reported
    PairSet current_, previous_;
    std::vector<char> begun_;  // by place in found_
};

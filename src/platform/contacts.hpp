#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "math.hpp"
#include "node.hpp"

// The physics step: integrates rigid bodies, then finds trigger contacts that begin. Pairs come
// from a uniform grid, so the cost grows with the number of colliders, not with its square.
class Physics {
  public:
    Vec2 gravity{0, -900.f};  // design units per second squared
    float cell_size = 128.f;

    void step(float dt);
    size_t lastColliderCount() const { return colliders_.size(); }
    size_t overlappingPairs() const { return current_.size(); }

  private:
    struct Entry {
        Node* node;
        uint64_t key;  // handle packed: stable while the node lives
        Vec2 min, max;
        Vec2 centre;
        float radius;  // > 0 for circles
        uint32_t category, mask;
    };
    void collect();
    bool overlaps(const Entry& a, const Entry& b) const;

    std::vector<Entry> colliders_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> grid_;
    struct PairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
            return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_set<std::pair<uint64_t, uint64_t>, PairHash> current_, previous_;
    std::vector<std::pair<uint32_t, uint32_t>> began_;
};

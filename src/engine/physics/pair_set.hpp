#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of pairs of packed node handles for one physics step, as an open-addressing table that
// keeps its storage: the step's contacts, looked up by the next step to see which are new.
class PairSet {
  public:
    struct Pair {
        uint64_t a, b;
        bool operator==(const Pair&) const = default;
    };
    // Empties the set for about `expected` pairs.
    void reset(size_t expected);
    void insert(Pair p);
    bool contains(Pair p) const;

  private:
    struct Slot {
        Pair pair{0, 0};
        uint32_t stamp = 0;  // the slot holds a pair of this step when it equals stamp_
    };
    static size_t hashPair(Pair p);
    std::vector<Slot> slots_;
    uint32_t stamp_ = 1;
};

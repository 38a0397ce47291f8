#include "engine/physics/pair_set.hpp"

size_t PairSet::hashPair(Pair p) {
    uint64_t h = p.a * 0x9E3779B97F4A7C15ull ^ (p.b + 0x632BE59BD9B4E019ull);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ (h >> 29));
}

void PairSet::reset(size_t expected) {
    size_t want = 64;
    while (want < expected * 2) want *= 2;
    if (slots_.size() < want) {
        slots_.assign(want, Slot{});
        stamp_ = 1;
        return;
    }
    // A stamp that wrapped around could match slots of a step long past.
    if (++stamp_ == 0) {
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

void PairSet::insert(Pair p) {
    size_t mask = slots_.size() - 1;
    for (size_t i = hashPair(p) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {p, stamp_};
            return;
        }
        if (s.pair == p) return;
    }
}

bool PairSet::contains(Pair p) const {
    if (slots_.empty()) return false;
    size_t mask = slots_.size() - 1;
    for (size_t i = hashPair(p) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.stamp != stamp_) return false;
        if (s.pair == p) return true;
    }
}

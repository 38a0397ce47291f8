#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Values by a short text key (a resource path), found with one hash and usually one compare:
// open addressing in a power-of-two table kept at most half full. The table holds views: the
// keys' text must outlive it. Looked up for every sprite drawn, every frame.
template <class T>
class PathTable {
  public:
    void clear() {
        slots_.clear();
        used_ = 0;
    }

    // Sets the value of `key`, adding the key when it is new.
    void set(std::string_view key, const T* value) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        uint64_t h = hash(key);
        Slot& s = slotOf(key, h);
        if (!s.value) ++used_;
        s = {h, key, value};
    }

    const T* find(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        uint64_t h = hash(key);
        for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (!s.value) return nullptr;
            if (s.hash == h && s.key == key) return s.value;
        }
    }

  private:
    struct Slot {
        uint64_t hash = 0;
        std::string_view key;
        const T* value = nullptr;
    };

    // Eight bytes a round, each mixed in by a multiply: paths are a few dozen bytes at most.
    static uint64_t hash(std::string_view key) {
        constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
        uint64_t h = key.size() * K;
        size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, key.data() + i, 8);
            h = (h ^ word) * K;
            h ^= h >> 29;
        }
        uint64_t tail = 0;
        for (size_t k = 0; i + k < key.size(); ++k)
            tail |= uint64_t(static_cast<unsigned char>(key[i + k])) << (8 * k);
        h = (h ^ tail) * K;
        return h ^ (h >> 32);
    }

    Slot& slotOf(std::string_view key, uint64_t h) {
        for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (!s.value || (s.hash == h && s.key == key)) return s;
        }
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.value) slotOf(s.key, s.hash) = s;
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

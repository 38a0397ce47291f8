#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/math.hpp"

// FNV-1a, 64 bits: the same on every machine and in every process. Any one byte changed in an
// input of the same length changes the value, since each step is a bijection of the state.
class Fingerprint {
  public:
    void bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
    }
    // With its length, so that "ab","c" and "a","bc" differ.
    void text(std::string_view s) {
        number(static_cast<uint64_t>(s.size()));
        bytes(s.data(), s.size());
    }
    // Give it a fixed-width type: a size_t is 8 bytes on the desktop and 4 in the browser's
    // build, and the same tables must give the same fingerprint on both.
    template <class T>
    void number(T v) {
        bytes(&v, sizeof v);
    }
    void color(const Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) number(f);
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

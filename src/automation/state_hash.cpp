#include "automation/state_hash.hpp"

#include <cstring>
#include <sstream>
#include <string_view>

#include "engine/engine.hpp"

namespace {

// FNV-1a, 64 bits: the same on every machine and in every process.
class Fnv {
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

void hashNode(Fnv& f, const Node& n) {
    f.text(n.name);
    f.text(n.tag);
    f.number(n.shown());
    for (float v : {n.pos.x, n.pos.y, n.pos.z, n.rot, n.scale.x, n.scale.y, n.scale.z}) f.number(v);
    if (n.image) {
        f.text(n.image->sprite);
        f.number(n.image->fill);
        f.color(n.image->color);
    }
    if (n.text) {
        f.text(n.text->str);
        f.color(n.text->color);
    }
    for (Node* c : n.liveChildren()) hashNode(f, *c);
}

}  // namespace

uint64_t stateHash(Engine& eng, const nlohmann::json& state) {
    Fnv f;
    f.text(state.dump());
    std::ostringstream random;
    random << eng.random.engine();
    f.text(random.str());
    hashNode(f, eng.scene.root());
    return f.value();
}

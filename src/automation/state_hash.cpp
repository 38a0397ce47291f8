#include "automation/state_hash.hpp"

#include <sstream>

#include "engine/loop/engine.hpp"
#include "engine/scene/tree_fingerprint.hpp"

uint64_t stateHash(Engine& eng, const nlohmann::json& state) {
    Fingerprint f;
    f.text(state.dump());
    std::ostringstream random;
    random << eng.random.engine();
    f.text(random.str());
    fingerprintTree(f, eng.scene.root());
    return f.value();
}

#include "automation/state_hash.hpp"

#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/diagnostics/fingerprint.hpp"

uint64_t stateHash(Engine& eng, const nlohmann::json& state) {
    Fingerprint f;
    f.text(state.dump());
    std::ostringstream random;
    random << eng.random.engine();
    f.text(random.str());
    f.tree(eng.scene.root());
    return f.value();
}

#include "automation/state_hash.hpp"

#include <sstream>

#include "engine/diagnostics/fingerprint.hpp"
#include "engine/loop/engine.hpp"

uint64_t stateHash(Engine& eng, const nlohmann::json& state) {
    Fingerprint f;
    f.text(state.dump());
    std::ostringstream random;
    random << eng.random.engine();
    f.text(random.str());
    f.tree(eng.scene.root());
    return f.value();
}

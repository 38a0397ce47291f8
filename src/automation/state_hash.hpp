#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class Engine;

// A fingerprint of the whole game: `state` (the "state" operation's answer), the random engine,
// and every live node in tree order with its name, tag, shown flag, position, rotation, scale,
// sprite, fill, text and colour. Two runs that agree on it go on the same way from there.
uint64_t stateHash(Engine& eng, const nlohmann::json& state);

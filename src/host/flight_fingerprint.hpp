#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Engine;

// The tables the game runs on, as one number: a replay plays only on the tables it was
// recorded on.
uint64_t tablesFingerprint();
// Where a flight ended: the random engine, the results and balances, and every node of the
// flight screen (not the results screen's, where a front end may offer more than another). The same
// flight played again from the same start gives the same.
uint64_t flightFingerprint(Engine& eng);

// The random engine's state as numbers, and back (the engine's own text form).
std::vector<uint32_t> randomState(Engine& eng);
void setRandomState(Engine& eng, const std::vector<uint32_t>& state);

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
// flight played again from the same start gives the same. `with_places` takes the nodes' places,
// turns, scales and colours in too: the older replays' way, which the browser's build does not
// give to the last bit (its maths library rounds otherwise); without them the fingerprint is the
// same on every build, and a flight that went another way still changes its random engine, its
// nodes or its texts.
uint64_t flightFingerprint(Engine& eng, bool with_places = false);

// The random engine's state as numbers (its 624 words, then its position), and back.
std::vector<uint32_t> randomState(Engine& eng);
void setRandomState(Engine& eng, const std::vector<uint32_t>& state);

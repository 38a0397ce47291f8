#pragma once

#include <string>

// `aerolane-sim replay FILE`: plays the flight and prints its distance, gold and final state's
// hash. Exit 0 when all three are as recorded, 1 when not, 2 for a file that is damaged, not a
// replay, or recorded on other tables.
int replayCommand(const std::string& file, const std::string& data_dir);

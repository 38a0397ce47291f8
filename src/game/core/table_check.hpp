#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/table_list.hpp"

// The ten tables by TableId; null for a file that could not be read.
using TableSet = std::array<const Table*, TABLE_COUNT>;

// Checks every cell the game reads, as cells::RULES lists them: each holds its kind within its
// range. Each problem reads "file: row R, column C: what is wrong (cell name)", or "file: what
// is wrong" for the file as a whole.
std::vector<std::string> checkTables(const TableSet& tables);

// Reads and checks a folder of table files at once (the check-data command).
std::vector<std::string> checkTableFolder(const std::string& folder);

#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/table.hpp"

// The ten table files in their loading order, with the App field each one fills.
struct TableFile {
    const char* file;
    Table* table;
};
const std::vector<TableFile>& tableFiles();

// Checks every cell the game reads. Each problem reads "file: row R, column C: what is wrong"
// (or "file: what is wrong" for the file as a whole). `tables` maps file name to its table; a
// file absent from the map is reported missing.
std::vector<std::string> checkTables(const std::map<std::string, const Table*>& tables);

// Reads and checks a folder of table files at once (the check-data command).
std::vector<std::string> checkTableFolder(const std::string& folder);

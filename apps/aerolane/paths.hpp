#pragma once

#include <string>

// The save file in the user's data folder: $XDG_DATA_HOME/aerolane/store.db, or
// ~/.local/share/aerolane/store.db.
std::string defaultStorePath();
// The remembered window size lives next to the store; none for an in-memory store.
std::string windowSizeFile(const std::string& store);

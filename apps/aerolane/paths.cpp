/*
 * Works out where the save file and the window size are kept. Variables that are unset or empty
 * are passed over, ending at the current folder.
 */
#include "paths.hpp"

#include <cstdlib>
#include <filesystem>

std::string defaultStorePath() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::current_path();
    return (base / "aerolane" / "store.db").string();
}

std::string windowSizeFile(const std::string& store) {
    if (store.empty() || store == ":memory:") return {};
    // A bare "store.db" has no parent folder, which gives "window.txt" in the current one.
    return (std::filesystem::path(store).parent_path() / "window.txt").string();
}

#include "game/core/assets_dir.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.hpp"

std::string assetsDir() {
    return assetsDirFrom(std::getenv("AEROLANE_ASSETS"), Files::executableDir());
}

std::string assetsDirFrom(const char* env, const std::string& exe_dir) {
    namespace fs = std::filesystem;
    if (env && *env) return env;
    fs::path beside = fs::path(exe_dir) / "assets";
    if (fs::is_directory(beside)) return beside.string();
    // The last place is returned even when it is missing, so that errors name it.
    return (fs::path(exe_dir).parent_path() / "share" / "aerolane").string();
}

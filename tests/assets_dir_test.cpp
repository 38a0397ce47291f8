#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/assets_dir.hpp"

namespace fs = std::filesystem;

// The order of the places: the variable, a folder beside the executable (build tree, portable
// copy), then the install prefix seen from its bin folder.
TEST(AssetsDir, TheVariableThenBesideTheExecutableThenTheInstalledShare) {
    fs::path root = fs::path(::testing::TempDir()) / "aerolane_assets_dir";
    fs::remove_all(root);
    fs::create_directories(root / "portable" / "assets");
    fs::create_directories(root / "prefix" / "bin");
    std::string portable = (root / "portable").string(), bin = (root / "prefix" / "bin").string();
    struct Case {
        const char* env;
        std::string exe_dir;
        fs::path expected;
    } cases[] = {
        {"/opt/art", portable, "/opt/art"},
        {"", portable, root / "portable" / "assets"},
        {nullptr, portable, root / "portable" / "assets"},
        {nullptr, bin, root / "prefix" / "share" / "aerolane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.env ? c.env : "(unset)") + " " + c.exe_dir);
        EXPECT_EQ(fs::path(assetsDirFrom(c.env, c.exe_dir)), c.expected);
    }
}

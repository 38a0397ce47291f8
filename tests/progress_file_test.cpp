#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/prefs.hpp"
#include "game/core/progress_file.hpp"

// The progress file against hostile files and planted links, and the import's undo.

namespace fs = std::filesystem;

namespace {

fs::path freshDir(const char* name) {
    fs::path dir = fs::path(::testing::TempDir()) / "aerolane_progress" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ProgressFile, AHostileNestingIsRefusedBeforeAnythingWalksIt) {
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        // 60,000 levels: a walk of the value (the checksum's text) ran out of stack.
        {"deep_prefs_value",
         R"({"format":"aerolane-progress","version":1,"prefs":{"a":)" + std::string(60000, '[') +
             std::string(60000, ']') + R"(},"checksum":"crc32:00000000"})",
         "not an exported progress file"},
        {"deep_elsewhere",
         R"({"format":"aerolane-progress","x":)" + std::string(600, '[') + std::string(600, ']') +
             "}",
         "not an exported progress file"},
        {"nested_value_checked_first",
         R"({"format":"aerolane-progress","version":1,"prefs":{"a":[[1]]},"checksum":"x"})",
         "\"a\" is neither an integer nor a text"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFile read = parseProgress("f.json", c.text);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_TRUE(read.values.empty());
    }
}

TEST(ProgressFile, ExportKeepsALinkedTargetAndIgnoresAPlantedLink) {
    fs::path dir = freshDir("links");
    Prefs prefs;
    prefs.open(":memory:");
    prefs.setInt("total_gold", 321);
    fs::path file = dir / "aerolane-progress.json", real = dir / "real.json",
             victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    std::ofstream(real) << "old";
    fs::create_symlink(real, file);
    fs::create_symlink(victim, dir / "real.json.new");
    fs::create_symlink(victim, dir / "aerolane-progress.json.new");

    ASSERT_EQ(exportPrefs(prefs, file.string()), "");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(slurp(victim), "keep me");
    ProgressFile read = readProgress(file.string());
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(std::get<long long>(read.values.at("total_gold")), 321);
}

TEST(ProgressFile, AnImportKeepsTheProgressItReplacedAndCanBeUndone) {
    fs::path dir = freshDir("undo");
    Prefs from;
    from.open(":memory:");
    from.setInt("total_gold", 50);
    fs::path file = dir / "p.json";
    ASSERT_EQ(exportPrefs(from, file.string()), "");

    Prefs p;
    p.open((dir / "store.db").string());
    EXPECT_EQ(undoImport(p), "no import to undo");
    p.setInt("total_gold", 7000);
    p.setInt("best_distance", 900);
    ASSERT_EQ(importPrefs(p, file.string()), "");
    EXPECT_EQ(p.all(), from.all());
    p.setInt("total_gold", 60);
    // A second import keeps only the newest replaced progress.
    ASSERT_EQ(importPrefs(p, file.string()), "");
    EXPECT_TRUE(fs::is_regular_file(beforeImportPath(p)));

    ASSERT_EQ(undoImport(p), "");
    EXPECT_EQ(p.getInt("total_gold", 0), 60);
    EXPECT_FALSE(p.has("best_distance"));  // the first import's replaced progress is gone
    EXPECT_FALSE(fs::exists(beforeImportPath(p)));
    EXPECT_EQ(undoImport(p), "no import to undo");
    p.close();
    p.open((dir / "store.db").string());
    EXPECT_EQ(p.getInt("total_gold", 0), 60);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs.hpp"

namespace fs = std::filesystem;

static std::string freshPath(const char* name) {
    auto dir = fs::path(::testing::TempDir()) / "aerolane_prefs" / name;
    fs::remove_all(dir);
    return (dir / "store.db").string();
}

TEST(Prefs, ValuesSurviveReopeningTheFile) {
    std::string path = freshPath("survive");
    {
        Prefs p;
        EXPECT_EQ(p.open(path), "");
        p.setInt("total_gold", 1500);
        p.setString("free_gold_sys_time0", "1766400000");
        p.beginEvent();
        p.setInt("plane_level3", 7);
        p.endEvent();
    }
    Prefs p;
    EXPECT_EQ(p.open(path), "");
    EXPECT_EQ(p.getInt("total_gold", 2000), 1500);
    EXPECT_EQ(p.getString("free_gold_sys_time0", "0"), "1766400000");
    EXPECT_EQ(p.getInt("plane_level3", 0), 7);
    EXPECT_EQ(p.getInt("missing", 42), 42);
    EXPECT_EQ(p.getInt("free_gold_sys_time0", 5), 5);  // a text is not an integer
}

TEST(Prefs, OneEventIsOneCommitHoweverManyWrites) {
    Prefs p;
    p.open(freshPath("commit"));
    long long before = p.commits();
    p.beginEvent();
    p.setInt("total_gold", 1);
    p.setInt("item_has_num0", 2);
    p.beginEvent();  // a nested event belongs to the outer one
    p.setInt("item_has_num1", 3);
    p.endEvent();
    p.endEvent();
    EXPECT_EQ(p.commits() - before, 1);
}

TEST(Prefs, ADamagedStoreIsMovedAsideAndTheGameStartsFresh) {
    std::string path = freshPath("damaged");
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "this is not a database at all, just some bytes that got written here";
    Prefs p;
    std::string note = p.open(path);
    EXPECT_NE(note.find("moved to"), std::string::npos) << note;
    EXPECT_EQ(p.getInt("total_gold", 2000), 2000);
    p.setInt("total_gold", 10);
    int aside = 0;
    for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        if (e.path().filename().string().find("damaged-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
}

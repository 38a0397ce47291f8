#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/prefs.hpp"
#include "engine/store/store_file.hpp"

namespace fs = std::filesystem;

namespace {

std::string freshStore(const char* name) {
    auto dir = fs::path(::testing::TempDir()) / "aerolane_checkpoint" / name;
    fs::remove_all(dir);
    return (dir / "store.db").string();
}

void commit(Prefs& p, int value) {
    p.beginEvent();
    p.setInt("total_gold", value);
    p.endEvent();
}

long long logSize(const std::string& path) {
    return store_file::sizeOf(path + "-wal");
}

}  // namespace

// The log of commits is folded in when asked, outside an event at once, inside one after the
// event's own commit: the commits after it write the log again from its start, so it does not
// grow; what it held is in the store.
TEST(PrefsCheckpoint, TheLogIsFoldedInWhenAskedAfterTheEventsCommit) {
    std::string path = freshStore("fold");
    {
        Prefs p;
        ASSERT_EQ(p.open(path), "");
        for (int i = 1; i <= 50; ++i) commit(p, i);
        long long fifty = logSize(path);
        EXPECT_GT(fifty, 0);
        p.checkpoint();
        for (int i = 51; i <= 100; ++i) commit(p, i);
        EXPECT_EQ(logSize(path), fifty);
        for (int i = 101; i <= 150; ++i) commit(p, i);
        EXPECT_GT(logSize(path), fifty) << "not folded, the log grows";

        p.beginEvent();
        p.setInt("total_gold", 77);
        p.checkpoint();
        p.setInt("total_diamond", 5);
        p.endEvent();
        long long folded = logSize(path);
        for (int i = 0; i < 10; ++i) commit(p, 77);
        EXPECT_EQ(logSize(path), folded);
        p.close();
    }
    Prefs again;
    ASSERT_EQ(again.open(path), "");
    EXPECT_EQ(again.getInt("total_gold", 0), 77);
    EXPECT_EQ(again.getInt("total_diamond", 0), 5);
}

// With no quiet moment at all the log still stops growing: the commit that takes it past its
// bound folds it in.
TEST(PrefsCheckpoint, TheLogStaysBoundedWithoutQuietMoments) {
    std::string path = freshStore("bound");
    Prefs p;
    ASSERT_EQ(p.open(path), "");
    long long most = 0;
    for (int i = 1; i <= 9000; ++i) {
        commit(p, i);
        most = std::max(most, logSize(path));
    }
    constexpr long long PAGE_FRAME = 4096 + 24;
    EXPECT_GT(most, 1000 * PAGE_FRAME);  // folded far less often than SQLite would
    EXPECT_LE(most, 4100 * PAGE_FRAME);
}

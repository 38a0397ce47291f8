#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/diagnostics/log.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/progress_file.hpp"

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

static int linesWith(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
}

TEST(Prefs, AValueOfTheWrongTypeGivesTheDefaultWithOneWarning) {
    Log log;
    log.keepLines();
    Prefs p;
    p.setLog(&log);
    p.open(freshPath("wrong_type"));
    p.setString("total_gold", "lots");
    p.setInt("free_gold_sys_time0", 5);
    log.take();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p.getInt("total_gold", 2000), 2000);
        EXPECT_EQ(p.getString("free_gold_sys_time0", "0"), "0");
    }
    auto lines = log.take();
    EXPECT_EQ(linesWith(lines, "\"total_gold\" holds the text \"lots\""), 1);
    EXPECT_EQ(linesWith(lines, "\"free_gold_sys_time0\" holds the integer 5"), 1);
    p.setInt("total_gold", 7);
    EXPECT_EQ(p.getInt("total_gold", 2000), 7);
    EXPECT_TRUE(log.take().empty());
}

static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

static std::vector<fs::path> movedAside(const std::string& store) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(fs::path(store).parent_path()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(e.path());
    return out;
}

TEST(Prefs, StoresMovedAsideAtOnceNeverOverwriteEachOther) {
    std::string path = freshPath("aside_twice");
    fs::create_directories(fs::path(path).parent_path());
    Prefs p;
    for (const char* bytes : {"first damaged store", "second damaged store"}) {
        std::ofstream(path, std::ios::trunc) << bytes;
        EXPECT_NE(p.open(path).find("moved to"), std::string::npos);
        p.close();
    }
    std::set<std::string> kept;
    for (auto& f : movedAside(path)) kept.insert(slurp(f));
    EXPECT_EQ(kept, (std::set<std::string>{"first damaged store", "second damaged store"}));
}

// Past the limit a write fails with EFBIG, as on a full disk; SIGXFSZ would end the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = saved_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }

  private:
    rlimit saved_{};
    void (*old_)(int);
};

TEST(Prefs, FailedCommitsAreReportedOnceAndRetriedWithTheNextChange) {
    std::string path = freshPath("full_disk");
    Log log;
    log.keepLines();
    Prefs p;
    p.setLog(&log);
    p.open(path);
    p.setInt("total_gold", 2000);
    log.take();
    {
        FileSizeLimit full(0);
        for (int gold : {1500, 1000}) {
            p.beginEvent();
            p.setInt("total_gold", gold);
            p.setInt("item_has_num0", 2000 - gold);
            p.endEvent();
        }
        EXPECT_TRUE(p.savesFailing());
        auto notice = p.takeNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->kind, Prefs::Notice::Kind::SavesFailing);
        auto lines = log.take();
        EXPECT_EQ(linesWith(lines, "could not save"), 1);
        EXPECT_EQ(p.getInt("total_gold", 0), 1000);  // memory goes on
    }
    p.beginEvent();
    p.setInt("is_sound", 0);
    p.endEvent();
    EXPECT_FALSE(p.savesFailing());
    EXPECT_EQ(linesWith(log.take(), "saves again (3 changes written)"), 1);
    p.close();
    p.open(path);
    EXPECT_EQ(p.getInt("total_gold", 0), 1000);
    EXPECT_EQ(p.getInt("item_has_num0", 0), 1000);
    EXPECT_EQ(p.getInt("is_sound", 1), 0);
}

TEST(Prefs, ABackupAskedForInAnEventHoldsItsWritesAndReplacesAnUnreadableStore) {
    std::string path = freshPath("backup");
    Prefs p;
    p.open(path);
    p.beginEvent();
    p.setInt("total_gold", 777);
    p.backup();
    EXPECT_FALSE(fs::exists(p.backupPath()));  // not before the commit
    p.endEvent();
    EXPECT_TRUE(fs::exists(p.backupPath()));
    p.setInt("total_gold", 900);  // progress after the backup
    p.close();
    fs::resize_file(path, 50);

    std::string note = p.open(path);
    EXPECT_NE(note.find("the backup made at"), std::string::npos) << note;
    EXPECT_NE(note.find("the progress since then is lost"), std::string::npos) << note;
    EXPECT_EQ(p.getInt("total_gold", 2000), 777);
    auto notice = p.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Prefs::Notice::Kind::Restored);
    EXPECT_FALSE(notice->backup_time.empty());
    EXPECT_EQ(movedAside(path).size(), 1u);
}

TEST(Prefs, ALinkedDamagedStoreIsRestoredWhereTheLinkPointsAndTheLinkStays) {
    std::string path = freshPath("linked");
    fs::path dir = fs::path(path).parent_path(), real = dir / "data" / "real.db";
    fs::create_directories(real.parent_path());
    Prefs p;
    p.open(real.string());
    p.setInt("total_gold", 777);
    p.backup();
    p.close();
    fs::rename(real.string() + ".backup", path + ".backup");  // the backup beside the link
    std::ofstream(real, std::ios::trunc) << "damaged";
    fs::create_symlink(fs::path("data") / "real.db", path);

    EXPECT_NE(p.open(path).find("the backup made at"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(p.getInt("total_gold", 0), 777);
    ASSERT_EQ(movedAside(real.string()).size(), 1u);
    EXPECT_EQ(slurp(movedAside(real.string())[0]), "damaged");
    p.setInt("total_gold", 778);
    p.close();
    Prefs direct;
    EXPECT_EQ(direct.open(real.string()), "");
    EXPECT_EQ(direct.getInt("total_gold", 0), 778);
}

TEST(Prefs, WhatAKilledBackupOrRestoreLeftIsRemovedAtTheNextStart) {
    std::string path = freshPath("leftovers");
    Prefs p;
    p.open(path);
    p.setInt("total_gold", 5);
    p.close();
    const std::vector<std::string> leftovers = {".backup-new", ".backup-new-wal", ".backup-new-shm",
                                                ".backup-new-journal", ".restoring"};
    for (auto& suffix : leftovers) std::ofstream(path + suffix) << "half";
    EXPECT_EQ(p.open(path), "");
    for (auto& suffix : leftovers) EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
    EXPECT_EQ(p.getInt("total_gold", 0), 5);
}

// The store's folder removed under a running game: commits went into the unlinked file and
// reached nothing. The game notices within a second and writes everything again, or says it
// cannot and retries as after any failed commit.
TEST(Prefs, AStoreRemovedWithItsFolderIsWrittenAgainOrReportedFailing) {
    std::string root = fs::path(freshPath("removed")).parent_path().string();
    std::string path = root + "/save/store.db";
    Log log;
    log.keepLines();
    Prefs p;
    p.setLog(&log);
    p.open(path);
    p.setInt("total_gold", 1500);
    p.setString("free_gold_sys_time0", "1766400000");
    fs::remove_all(root + "/save");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    p.setInt("best_distance", 300);
    EXPECT_FALSE(p.savesFailing());
    EXPECT_EQ(linesWith(log.take(), "was removed or replaced while the game ran"), 1);
    EXPECT_TRUE(fs::is_regular_file(path));

    // Now the folder cannot be made again: a file stands where it was.
    fs::remove_all(root + "/save");
    std::ofstream(root + "/save") << "in the way";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    p.setInt("total_gold", 1600);
    EXPECT_TRUE(p.savesFailing());
    auto notice = p.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Prefs::Notice::Kind::SavesFailing);
    fs::remove(root + "/save");
    p.setInt("total_gold", 1700);
    EXPECT_FALSE(p.savesFailing());
    EXPECT_EQ(linesWith(log.take(), "saves again"), 1);
    p.close();
    Prefs again;
    EXPECT_EQ(again.open(path), "");
    EXPECT_EQ(again.getInt("total_gold", 0), 1700);
    EXPECT_EQ(again.getInt("best_distance", 0), 300);
    EXPECT_EQ(again.getString("free_gold_sys_time0", ""), "1766400000");
}

TEST(Prefs, ExportAndImportCarryTheWholeStore) {
    std::string file = (fs::path(freshPath("export")).parent_path() / "progress.json").string();
    fs::create_directories(fs::path(file).parent_path());
    Prefs from, to;
    from.open(freshPath("export_from"));
    from.setInt("total_gold", 1234);
    from.setString("free_gold_sys_time0", "1766400000");
    to.open(freshPath("export_to"));
    to.setInt("total_diamond", 5);
    ASSERT_EQ(exportPrefs(from, file), "");
    ASSERT_EQ(importPrefs(to, file), "");
    EXPECT_EQ(to.all(), from.all());
    std::string kept = to.path();
    to.close();
    to.open(kept);
    EXPECT_EQ(to.all(), from.all());
}

TEST(Prefs, AnImportOfADamagedOrForeignFileIsRefusedAndChangesNothing) {
    std::string dir = fs::path(freshPath("import")).parent_path().string();
    fs::create_directories(dir);
    Prefs from;
    from.open(":memory:");
    from.setInt("total_gold", 1234);
    std::string good = dir + "/good.json";
    ASSERT_EQ(exportPrefs(from, good), "");
    std::string text = slurp(good);
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        const char* name;
        std::string contents;
        const char* reason;
    } cases[] = {
        {"not_json", "SQLite format 3", "not JSON"},
        {"empty", "", "not JSON"},
        {"other_format", edited("aerolane-progress", "other-game"), "no \"format\""},
        {"other_version", edited("\"version\":1", "\"version\":2"), "another version"},
        {"edited_value", edited("1234", "9999"), "checksum does not match"},
        {"no_prefs", edited("\"prefs\"", "\"keys\""), "no \"prefs\" object"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir + "/" + c.name + ".json";
        std::ofstream(file, std::ios::binary) << c.contents;
        Prefs to;
        to.open(dir + "/" + c.name + ".db");
        to.setInt("total_gold", 5);
        EXPECT_NE(importPrefs(to, file).find(c.reason), std::string::npos);
        EXPECT_EQ(to.all().size(), 1u);
        EXPECT_EQ(to.getInt("total_gold", 0), 5);
    }
    Prefs to;
    to.open(":memory:");
    EXPECT_NE(importPrefs(to, dir).find("is not a file"), std::string::npos);
}

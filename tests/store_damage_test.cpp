#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/store/prefs.hpp"
#include "game/goals/inbox.hpp"

// The game started on damaged and unusual stores: each is read as it is, moved aside, restored
// from its backup or refused, with one line in the log saying why, and the game either starts
// and saves or stops with a clear message. None crashes, hangs or goes on with half a store.

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

enum class Expect {
    Opens,       // read as it is; nothing moved
    MovedAside,  // moved aside; the game starts from the defaults
    Restored,    // moved aside; the last backup took its place
    Refused,     // the game does not start; nothing was renamed or created
    SavesFail,   // the game starts on the store as read; saving is reported as failing
};

constexpr int STORED_GOLD = 1234, BACKUP_GOLD = 777, DEFAULT_GOLD = 2000;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A played store: the gold and a few hundred keys, so that it spans several pages.
void goodStore(const fs::path& p, int gold = STORED_GOLD) {
    Prefs prefs;
    prefs.open(p.string());
    prefs.beginEvent();
    prefs.setInt("total_gold", gold);
    for (int i = 0; i < 300; ++i)
        prefs.setString("note" + std::to_string(i), std::string(40, char('a' + i % 26)));
    prefs.endEvent();
}

void sql(const fs::path& p, const std::string& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void cut(const fs::path& p, long long size) {
    fs::resize_file(p, static_cast<uintmax_t>(size));
}

std::string randomBytes(size_t n) {
    std::mt19937 gen(11);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

void overwrite(const fs::path& p, long long at, const std::string& bytes) {
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f << bytes;
}

// A good store made when a flight was paid, then the store itself damaged.
void backedUp(const fs::path& p, const std::function<void(const fs::path&)>& damage) {
    goodStore(p, BACKUP_GOLD);
    fs::copy_file(p, p.string() + ".backup");
    sql(p.string() + ".backup", "PRAGMA journal_mode=DELETE");
    damage(p);
}

// Runs `body` in a child process that ends without closing anything, as a killed game does;
// `until_eof` keeps it alive (and its store held) until the returned pipe is closed.
int forkHolder(const std::function<void()>& body) {
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(hold[1]);
        body();
        char c = 1;
        (void)!write(ready[1], &c, 1);
        (void)!read(hold[0], &c, 1);
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char c;
    (void)!read(ready[0], &c, 1);
    close(ready[0]);
    return hold[1];
}

void endHolder(int fd) {
    close(fd);
    while (wait(nullptr) > 0) {
    }
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& store)> make;
    Expect expect;
    const char* reason = "";  // what the one log line or the error says ("": nothing)
    const char* field = "App.total_gold";
    long long value = STORED_GOLD;  // what the game reads from `field`
    // Where the store is, from the case's folder (empty: no path at all).
    std::function<fs::path(const fs::path& dir)> where = [](auto& dir) { return dir / "store.db"; };
    bool held = false;  // another copy of the game has the store open
    // How the game is started: under a file-size limit.
    std::function<std::string()> prefix = [] { return std::string(); };
    bool other_user = false;  // run by nobody when the tests run as root
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) {
    return os << c.name;
}

// Root writes to read-only files, so the game runs as nobody there. Nobody may be unable to
// pass the folders above the build (a checkout in a private home folder), so nobody runs a copy
// of the game and its assets that every user may read.
constexpr const char* AS_NOBODY = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

void everyoneMayRead(const fs::path& p) {
    using fs::perms;
    bool enter =
        fs::is_directory(p) || (fs::status(p).permissions() & perms::owner_exec) != perms::none;
    fs::permissions(p,
                    perms::group_read | perms::others_read |
                        (enter ? perms::group_exec | perms::others_exec : perms::none),
                    fs::perm_options::add);
}

// Copies the game and its assets into `into`, readable by every user; gives the copy.
fs::path stageGame(const fs::path& into) {
    fs::path sim(AEROLANE_SIM_PATH);
    fs::remove_all(into);
    fs::create_directories(into);
    fs::copy_file(sim, into / sim.filename());
    fs::copy(fs::canonical(sim.parent_path() / "assets"), into / "assets",
             fs::copy_options::recursive);
    everyoneMayRead(into);
    for (auto& e : fs::recursive_directory_iterator(into)) everyoneMayRead(e.path());
    return into / sim.filename();
}

bool nobodyMay(const std::string& test) {
    return std::system((std::string(AS_NOBODY) + "test " + test).c_str()) == 0;
}

void readOnly(const fs::path& p) {
    goodStore(p);
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (geteuid() != 0)
        fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
}

const DamageCase CASES[] = {
    {.name = "CutInsideTheHeader",
     .make = [](auto& p) { goodStore(p), cut(p, 50); },
     .expect = Expect::MovedAside,
     .reason = "could not be read",
     .value = DEFAULT_GOLD},
    {.name = "CutAfterTheFirstPage",
     .make = [](auto& p) { goodStore(p), cut(p, 4096); },
     .expect = Expect::MovedAside,
     .reason = "could not be read",
     .value = DEFAULT_GOLD},
    {.name = "CutInsideAPage",
     .make = [](auto& p) { goodStore(p), cut(p, 4096 * 2 + 1000); },
     .expect = Expect::MovedAside,
     .reason = "could not be read",
     .value = DEFAULT_GOLD},
    {.name = "CutByOnePage",
     .make = [](auto& p) { goodStore(p), cut(p, fs::file_size(p) - 4096); },
     .expect = Expect::MovedAside,
     .reason = "could not be read",
     .value = DEFAULT_GOLD},
    {.name = "ZeroedHeader",
     .make = [](auto& p) { goodStore(p), overwrite(p, 0, std::string(100, '\0')); },
     .expect = Expect::MovedAside,
     .reason = "not a database",
     .value = DEFAULT_GOLD},
    {.name = "RandomPageInside",
     .make = [](auto& p) { goodStore(p), overwrite(p, 4096, randomBytes(4096)); },
     .expect = Expect::MovedAside,
     .reason = "could not be read",
     .value = DEFAULT_GOLD},
    {.name = "RandomBytes",
     .make = [](auto& p) { spit(p, randomBytes(8192)); },
     .expect = Expect::MovedAside,
     .reason = "not a database",
     .value = DEFAULT_GOLD},
    {.name = "TextFile",
     .make = [](auto& p) { spit(p, "gold=1234\n"); },
     .expect = Expect::MovedAside,
     .reason = "not a database",
     .value = DEFAULT_GOLD},
    // A store is created empty before its first page is written: nothing to lose, nothing moved.
    {.name = "EmptyFile",
     .make = [](auto& p) { spit(p, ""); },
     .expect = Expect::Opens,
     .value = DEFAULT_GOLD},
    {.name = "EmptyFileBesideABackup",
     .make = [](auto& p) { backedUp(p, [](auto& q) { spit(q, ""); }); },
     .expect = Expect::Restored,
     .reason = "the file is empty",
     .value = BACKUP_GOLD},
    {.name = "DamagedWithABackup",
     .make = [](auto& p) { backedUp(p, [](auto& q) { cut(q, 50); }); },
     .expect = Expect::Restored,
     .reason = "the backup made at",
     .value = BACKUP_GOLD},
    {.name = "DamagedWithADamagedBackup",
     .make =
         [](auto& p) {
             backedUp(p, [](auto& q) { cut(q, 50); });
             cut(p.string() + ".backup", 4096);
         },
     .expect = Expect::MovedAside,
     .reason = "the backup cannot be used either",
     .value = DEFAULT_GOLD},
    {.name = "AnotherProgramsDatabase",
     .make =
         [](auto& p) {
             sql(p, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x')");
         },
     .expect = Expect::Refused,
     .reason = "another program (tables: contacts)"},
    {.name = "APrefsTableOfAnotherShape",
     .make = [](auto& p) { sql(p, "CREATE TABLE prefs (k, v)"); },
     .expect = Expect::Refused,
     .reason = "another program (tables: prefs)"},
    {.name = "TextWhereAnIntegerBelongs",
     .make =
         [](auto& p) {
             goodStore(p), sql(p, "UPDATE prefs SET ival='lots' WHERE key='total_gold'");
         },
     .expect = Expect::Opens,
     .reason = "\"total_gold\" holds the text \"lots\" where an integer belongs",
     .value = DEFAULT_GOLD},
    {.name = "RealNumber",
     .make =
         [](auto& p) { goodStore(p), sql(p, "UPDATE prefs SET ival=2.5 WHERE key='total_gold'"); },
     .expect = Expect::Opens,
     .reason = "\"total_gold\" holds the real number 2.5",
     .value = DEFAULT_GOLD},
    {.name = "BeyondInt",
     .make =
         [](auto& p) {
             goodStore(p), sql(p, "UPDATE prefs SET ival=9000000000 WHERE key='total_gold'");
         },
     .expect = Expect::Opens,
     .reason = "holds 9000000000, beyond the integers",
     .value = DEFAULT_GOLD},
    // Range checks of the game's fields belong to the game; the store reads what it holds.
    {.name = "OddButAnInteger",
     .make =
         [](auto& p) {
             goodStore(p), sql(p, "INSERT INTO prefs VALUES ('best_distance', -7, NULL)");
         },
     .expect = Expect::Opens,
     .field = "App.best_distance",
     .value = -7},
    {.name = "RowWithoutAKey",
     .make = [](auto& p) { goodStore(p), sql(p, "INSERT INTO prefs VALUES (NULL, 5, NULL)"); },
     .expect = Expect::Opens,
     .reason = "1 rows without a key"},
    {.name = "WalOfAKilledGame",
     .make =
         [](auto& p) {
             goodStore(p, 1);
             endHolder(forkHolder([&] {
                 auto* prefs = new Prefs;  // never closed: the process ends as a kill ends it
                 prefs->open(p.string());
                 prefs->setInt("total_gold", STORED_GOLD);
             }));
             ASSERT_GT(fs::file_size(p.string() + "-wal"), 0u);
         },
     .expect = Expect::Opens},
    {.name = "HeldByAnotherCopy",
     .make = [](auto& p) { goodStore(p); },
     .expect = Expect::Refused,
     .reason = "is in use by another copy of the game",
     .held = true},
    {.name = "MissingFolder",
     .make = [](auto&) {},
     .expect = Expect::Opens,
     .value = DEFAULT_GOLD,
     .where = [](auto& dir) { return dir / "not" / "yet" / "store.db"; }},
    {.name = "FolderInItsPlace",
     .make = [](auto& p) { fs::create_directory(p); },
     .expect = Expect::Refused,
     .reason = "is a folder"},
    {.name = "DeviceInItsPlace",
     .make = [](auto& p) { fs::create_symlink("/dev/null", p); },
     .expect = Expect::Refused,
     .reason = "is a device"},
    {.name = "PipeInItsPlace",
     .make = [](auto& p) { mkfifo(p.c_str(), 0600); },
     .expect = Expect::Refused,
     .reason = "is a pipe"},
    {.name = "FolderPathThroughAFile",
     .make = [](auto& p) { spit(p.parent_path(), ""); },
     .expect = Expect::Refused,
     .reason = "cannot be made",
     .where = [](auto& dir) { return dir / "f" / "store.db"; }},
    {.name = "NoPath",
     .make = [](auto&) {},
     .expect = Expect::Refused,
     .reason = "an empty path",
     .where = [](auto&) { return fs::path(); }},
    {.name = "UnwritableFolder",
     .make =
         [](auto& p) {
             fs::create_directories(p.parent_path());
             fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
         },
     .expect = Expect::Refused,
     .reason = "cannot be written (Permission denied)",
     .where = [](auto& dir) { return dir / "locked" / "store.db"; },
     .other_user = true},
    {.name = "ReadOnlyFile",
     .make = readOnly,
     .expect = Expect::SavesFail,
     .reason = "can be read but not written",
     .other_user = true},
    {.name = "FullDisk",
     .make = [](auto& p) { goodStore(p); },
     .expect = Expect::SavesFail,
     .reason = "could not save",
     .prefix = [] { return std::string("trap '' XFSZ; ulimit -f 0; "); }},
};

// Names, kinds and content digests of everything under the folder.
std::map<std::string, std::string> listing(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::end(it); ++it) {
        auto st = it->symlink_status();
        // Appended, not " " + text: GCC 12 at -O3 reports a false overlap (-Wrestrict) there.
        std::string entry = std::to_string(int(st.type()));
        if (st.type() == fs::file_type::regular)
            entry.append(" ").append(std::to_string(std::hash<std::string>{}(slurp(it->path()))));
        out[it->path().lexically_relative(dir).string()] = entry;
    }
    return out;
}

struct GameRun {
    int status = -1;
    std::vector<json> answers;
    std::vector<std::string> log;  // every line that is not an answer
};

GameRun play(const std::string& prefix, const fs::path& sim, const std::string& store,
             const fs::path& input) {
    std::string cmd = "sh -c \"" + prefix + "'" + sim.string() +
                      "' script --clock '2026-12-22 10:00:00' --store '" + store + "' < '" +
                      input.string() + "'\" 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string line;
    for (int c; (c = fgetc(p)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line[0] == '{')
            r.answers.push_back(json::parse(line, nullptr, false));
        else
            r.log.push_back(line);
        line.clear();
    }
    r.status = pclose(p);
    return r;
}

int linesWith(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
}

class StoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StoreDamage, IsReadMovedRestoredOrRefusedAndReportedOnce) {
    const DamageCase& c = GetParam();
    // One folder per user: another user's run (root's, say) may have left its own behind.
    fs::path root =
        fs::path(::testing::TempDir()) / ("aerolane_store_damage-" + std::to_string(geteuid()));
    fs::path dir = root / c.name;
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path input = root / (std::string(c.name) + ".in");
    std::ofstream(input) << R"({"op":"seconds","s":1.1})"
                            "\n"
                         << R"({"op":"get","field":")" << c.field << "\"}\n"
                         << R"({"op":"call","target":"App.addMoney","args":[0,1]})"
                            "\n"
                         << R"({"op":"call","target":"App.addMoney","args":[0,1]})"
                            "\n"
                         << R"({"op":"node","path":"App.ui_ts/txt_info"})"
                            "\n";
    fs::path store = c.where(dir);
    c.make(store);
    std::string original = fs::is_regular_file(store) ? slurp(store) : "";
    std::string prefix = c.prefix();
    fs::path sim = AEROLANE_SIM_PATH;
    if (c.other_user && geteuid() == 0) {
        // A copy for each case: the cases run side by side.
        sim = stageGame(root / (std::string("game-") + c.name));
        everyoneMayRead(root);
        everyoneMayRead(dir);
        if (!nobodyMay("-x '" + sim.string() + "' -a -x '" + dir.string() + "'"))
            GTEST_SKIP() << "user nobody cannot reach " << root
                         << ": a folder above it is private; set TMPDIR to one every user may "
                            "enter";
        prefix += AS_NOBODY;
    }
    int holder = c.held ? forkHolder([&] { (new Prefs)->open(store.string()); }) : -1;
    auto before = listing(dir);
    GameRun r = play(prefix, sim, store.string(), input);
    if (holder >= 0) endHolder(holder);
    std::string log;
    for (auto& l : r.log) log += l + "\n";
    SCOPED_TRACE(log);

    if (c.expect == Expect::Refused) {
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.answers.empty());
        EXPECT_EQ(linesWith(r.log, c.reason), 1);
        EXPECT_EQ(listing(dir), before);
        return;
    }
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.answers.size(), 5u);
    for (auto& a : r.answers) EXPECT_TRUE(a.value("ok", false)) << a.dump();
    EXPECT_EQ(r.answers[1]["value"], c.value);
    if (*c.reason) {
        EXPECT_EQ(linesWith(r.log, c.reason), 1);
    }
    // The player is told whenever something was lost or is not being saved.
    EXPECT_EQ(r.answers[4]["visible"], c.expect != Expect::Opens) << r.answers[4].dump();

    bool moved = c.expect == Expect::MovedAside || c.expect == Expect::Restored;
    EXPECT_EQ(linesWith(r.log, "moved to"), moved ? 1 : 0);
    std::vector<fs::path> aside;  // the store itself, not the journal that went with it
    for (auto& e : fs::directory_iterator(store.parent_path())) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && std::isdigit(name.back()))
            aside.push_back(e.path());
    }
    ASSERT_EQ(aside.size(), moved ? 1u : 0u);
    if (moved) {
        EXPECT_EQ(slurp(aside[0]), original);  // every byte it had
    }

    // A restore is also kept as a note in the inbox.
    if (c.expect == Expect::Restored) {
        Prefs restored;
        restored.open(store.string());
        const Prefs::Value note{static_cast<long long>(inbox::Kind::restored)};
        bool noted = false;
        for (auto& [key, value] : restored.all())
            noted = noted || (key.starts_with("mail") && key.ends_with("_kind") && value == note);
        EXPECT_TRUE(noted);
    }

    // What the game saved is on disk; when saving fails, the disk still holds what it had.
    if (c.field != std::string("App.total_gold")) return;
    Prefs after;
    after.open(store.string());
    long long saved = std::get<long long>(after.all().at("total_gold"));
    if (c.expect == Expect::SavesFail) {
        EXPECT_EQ(linesWith(r.log, "could not save") + linesWith(r.log, "not written"), 1);
        EXPECT_EQ(saved, STORED_GOLD);
    } else {
        EXPECT_EQ(saved, c.value + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, StoreDamage, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "game/core/assets_dir.hpp"
#include "game/core/table_check.hpp"
#include "game_fixture.hpp"
#include "host/host.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

class BootTest : public GameTest {};

TEST_F(BootTest, MenuOpensAfterOneSecondOfGameTimeWithMusic) {
    sim({{"op", "sounds"}});
    seconds(0.9);
    EXPECT_EQ(sim({{"op", "state"}})["shown"], json({"ui_logo"}));
    seconds(0.2);
    auto state = sim({{"op", "state"}});
    EXPECT_EQ(state["shown"], json({"ui_menu"}));
    EXPECT_EQ(state["App"]["app_state"], 1);
    EXPECT_EQ(state["App"]["map_move_speed"], 1.0);
    auto sounds = sim({{"op", "sounds"}})["sounds"];
    EXPECT_EQ(sounds,
              json::parse(R"([{"source":"as_menu","op":"play","category":"music","gain":1.0}])"));
}

TEST_F(BootTest, LoadingCoverStaysUntilTheTenthTableIsStored) {
    // One table per frame: the first frame requests, the next completes.
    sim({{"op", "frames"}, {"n", 5}});
    EXPECT_TRUE(node("App.ui_load")["shown"]);
    sim({{"op", "frames"}, {"n", 10}});
    EXPECT_FALSE(node("App.ui_load")["shown"]);
    EXPECT_EQ(App::shop_data.cell(cells::shop::name, 1).empty(), false);
}

TEST_F(BootTest, FirstLaunchDefaultsAndForcedValues) {
    toMenu();
    auto app = sim({{"op", "state"}})["App"];
    EXPECT_EQ(app["total_gold"], 2000);
    EXPECT_EQ(app["total_diamond"], 20);
    EXPECT_EQ(app["is_sound"], 1);
    EXPECT_EQ(app["plane_open"], json({1, 0, 0, 0, 0}));
    EXPECT_EQ(app["jsy_place_open"], json({1, 1, 1, 0, 0, 0}));
}

TEST_F(BootTest, StoredZerosForPlaneZeroAndTheFirstSeatsAreOverruled) {
    sim({{"op", "prefs_set"}, {"key", "plane_open0"}, {"int", 0}});
    sim({{"op", "prefs_set"}, {"key", "jsy_place_open1"}, {"int", 0}});
    sim({{"op", "prefs_set"}, {"key", "plane_level2"}, {"int", 7}});
    sim({{"op", "relaunch"}});
    EXPECT_EQ(get("App.plane_open")[0], 1);
    EXPECT_EQ(get("App.jsy_place_open")[1], 1);
    EXPECT_EQ(get("App.plane_level")[2], 7);
    // In memory only: the store keeps what it had.
    EXPECT_EQ(sim({{"op", "prefs"}})["prefs"]["plane_open0"], 0);
}

TEST_F(BootTest, RelaunchKeepsSavedProgressAndResetsTheRest) {
    toMenu();
    call("App.addMoney", {0, -500});
    call("App.addItem", {3, 2});
    sim({{"op", "set"}, {"field", "App.result_gold"}, {"value", 77}});
    sim({{"op", "relaunch"}});
    EXPECT_EQ(get("App.total_gold"), 1500);
    EXPECT_EQ(get("App.item_has_num")[3], 2);
    EXPECT_EQ(get("App.result_gold"), 0);
    EXPECT_EQ(get("App.app_state"), 0);
}

TEST_F(BootTest, TipPopupShowsReplacesAndCloses) {
    toMenu();
    call("App.makeTS", {"第一条"});
    call("App.makeTS", {"第二条"});
    EXPECT_EQ(node("App.ui_ts/txt_info")["text"], "第二条");
    call("App.btnTS_close");
    EXPECT_FALSE(node("App.ui_ts")["shown"]);
}

TEST_F(BootTest, MoneyScreensOpenOverTheCurrentScreen) {
    toMenu();
    call("App.makeMoney", {2});
    EXPECT_EQ(sim({{"op", "state"}})["shown"], json({"ui_menu"}));
    call("App.makeMoney", {0});
    call("App.makeMoney", {1});
    EXPECT_EQ(sim({{"op", "state"}})["shown"], json({"ui_menu", "ui_gold", "ui_diamond"}));
    EXPECT_EQ(node("UI_Gold.txt_good[2]")["text"], "x150000");
}

TEST_F(BootTest, AutomationAnswersBadInputWithClearErrors) {
    for (auto bad :
         {R"({"op":"frames","n":"ten"})", R"({"op":"call","target":"No.such"})",
          R"({"op":"get","field":"App.nothing"})", R"({"op":"frames","n":1,"x":2})",
          R"({"op":"call","target":"App.addMoney","args":[0]})", R"([1,2])",
          R"({"op":"video","result":"finished"})", R"({"op":"node","path":"UI_Menu.nope"})",
          R"({"op":"node","path":"App.ui_ts[one]"})",
          R"({"op":"node","path":"App.ui_ts[99999999999999999999999]"})", "\xff{\"op\":\"state\"}",
          "{\"op\":\"\xe7\xab"}) {
        auto answer = session->handle(std::string(bad));
        EXPECT_FALSE(answer["ok"]) << bad;
        EXPECT_FALSE(answer.value("error", "").empty()) << bad;
        EXPECT_NO_THROW(answerLine(answer)) << bad;
    }
}

// The daily reset by the calendar date: a new day clears the four counters.
struct DayCase {
    const char* first;
    const char* second;
    bool resets;
};

class DayResetTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayResetTest, CountersFollowTheCalendarDate) {
    const DayCase& c = GetParam();
    HostOptions o;
    o.clock.emplace();
    ASSERT_TRUE(Clock::parseLocal(c.first, *o.clock));
    SimSession s(o);
    s.handle(json{{"op", "prefs_set"}, {"key", "free_gold_count0"}, {"int", 4}});
    s.handle(json{{"op", "prefs_set"}, {"key", "free_diamond_count"}, {"int", 6}});
    s.handle(json{{"op", "prefs_set"}, {"key", "free_gold_state0"}, {"int", 1}});
    s.handle(json{{"op", "clock"}, {"local", c.second}});
    s.handle(json{{"op", "relaunch"}});
    auto prefs = s.handle(json{{"op", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["free_gold_count0"], c.resets ? 0 : 4);
    EXPECT_EQ(prefs["free_diamond_count"], c.resets ? 0 : 6);
    EXPECT_EQ(prefs["free_gold_state0"], 1);  // cooldowns are not the reset's business
    ExpectedLog{}.check(s.engine().log);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayResetTest,
    ::testing::Values(DayCase{"2026-01-31 12:00:00", "2026-01-31 23:59:00", false},
                      DayCase{"2026-01-31 12:00:00", "2026-02-01 00:01:00", true},
                      DayCase{"2026-03-05 12:00:00", "2027-03-05 12:00:00", true}));

TEST_F(BootTest, NoResetWhileTheAppStaysOpenAcrossMidnight) {
    sim({{"op", "clock"}, {"local", "2026-12-22 23:59:50"}});
    sim({{"op", "relaunch"}});
    toMenu();
    call("UI_Menu.makeFreeGold");
    seconds(20);
    EXPECT_EQ(get("App.free_gold_count1"), 1);
    sim({{"op", "relaunch"}});
    EXPECT_EQ(get("App.free_gold_count1"), 0);
    EXPECT_EQ(get("App.day_time"), 20261223);
}

TEST_F(BootTest, SysTimeIsUnixSecondsAndFollowsTheClock) {
    long long a = call("App.getSysTime")["result"];
    sim({{"op", "clock"}, {"advance", 1}});
    long long b = call("App.getSysTime")["result"];
    EXPECT_EQ(b - a, 1);
    sim({{"op", "clock"}, {"advance", -3600}});
    EXPECT_EQ(call("App.getSysTime")["result"].get<long long>(), b - 3600);
    // Far past 2038 the seconds still count up.
    sim({{"op", "clock"}, {"local", "2040-01-01 00:00:00"}});
    EXPECT_GT(call("App.getSysTime")["result"].get<long long>(), 2147483647LL);
}

TEST(BootData, ABrokenCellIsNamedByFileRowAndColumn) {
    auto dir = fs::path(::testing::TempDir()) / "aerolane_broken_tables";
    fs::remove_all(dir);
    fs::copy(defaultDataDir(), dir);
    // all_data: data line 11 holds column 11 (the wave interval); file line 13.
    std::ifstream in(dir / "all_data.csv", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    size_t line_start = 0;
    for (int i = 0; i < 13; ++i) line_start = text.find("\r\n", line_start) + 2;
    size_t comma = text.find(',', line_start);
    size_t end = text.find("\r\n", comma);
    text.replace(comma + 1, end - comma - 1, "fast");
    std::ofstream(dir / "all_data.csv", std::ios::binary) << text;
    fs::remove(dir / "diamond_data.csv");

    auto problems = checkTableFolder(dir.string());
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], "diamond_data.csv: the file is missing");
    EXPECT_EQ(problems[1],
              "all_data.csv: row 1, column 11: 'fast' is not a number (all::wave_interval)");
    EXPECT_TRUE(checkTableFolder(defaultDataDir()).empty());
}

TEST(BootData, ABrokenTableKeepsTheLoadingCoverUpWithTheProblem) {
    auto dir = fs::path(::testing::TempDir()) / "aerolane_lf_tables";
    fs::remove_all(dir);
    fs::copy(defaultDataDir(), dir);
    std::ofstream(dir / "enemy_data.csv", std::ios::binary) << "id,hp\nlabel,血量\ne0,3\ne1,8";
    HostOptions o;
    o.data_dir = dir.string();
    SimSession s(o);
    s.handle(json{{"op", "seconds"}, {"s", 2}});
    auto load = s.handle(json{{"op", "node"}, {"path", "App.ui_load"}});
    EXPECT_TRUE(load["shown"]);
    auto err = s.handle(json{{"op", "node"}, {"path", "App.ui_load/txt_error"}});
    EXPECT_NE(err["text"].get<std::string>().find("enemy_data.csv"), std::string::npos);
    ExpectedLog log;
    log.add("data table: enemy_data.csv: ");
    log.check(s.engine().log);
}

// A table folder made to hurt: each file is refused, named, before it is laid out in memory or
// waited on, and the game's boot shows it as it shows any broken table.
TEST(BootData, HostileTableFilesAreRefusedByNameWithoutHangingOrExhaustingMemory) {
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> make;
        const char* problem;
    } cases[] = {
        // 100,000 labels over 3,000 empty lines: 300 million cells from 206 KB.
        {"many_cells",
         [](auto& f) {
             std::string labels;
             for (int i = 0; i < 100000; ++i) labels += i ? ",a" : "a";
             std::string lines;
             for (int i = 0; i < 3000; ++i) lines += "\r\n";
             std::ofstream(f, std::ios::binary) << labels << lines;
         },
         "item_data.csv: the file's 100000 rows of 2999 cells are more than the 100000 cells a "
         "table holds"},
        {"too_large",
         [](auto& f) {
             std::ofstream(f, std::ios::binary) << std::string(Table::MAX_BYTES + 1, 'x');
         },
         "item_data.csv: it is larger than 1048576 bytes"},
        {"endless_device", [](auto& f) { fs::create_symlink("/dev/zero", f); },
         "item_data.csv: it is a device, not a file"},
        {"pipe", [](auto& f) { mkfifo(f.c_str(), 0600); },
         "item_data.csv: it is a pipe, not a file"},
        {"folder", [](auto& f) { fs::create_directory(f); },
         "item_data.csv: it is a folder, not a file"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = fs::path(::testing::TempDir()) / "aerolane_hostile_tables" / c.name;
        fs::remove_all(dir);
        fs::create_directories(dir.parent_path());
        fs::copy(defaultDataDir(), dir);
        fs::remove(dir / "item_data.csv");
        c.make(dir / "item_data.csv");
        EXPECT_EQ(checkTableFolder(dir.string()), std::vector<std::string>{c.problem});

        HostOptions o;
        o.data_dir = dir.string();
        o.keep_log = false;
        SimSession s(o);
        s.handle(json{{"op", "seconds"}, {"s", 2}});
        EXPECT_TRUE(s.handle(json{{"op", "node"}, {"path", "App.ui_load"}})["shown"]);
        auto err = s.handle(json{{"op", "node"}, {"path", "App.ui_load/txt_error"}});
        EXPECT_NE(err["text"].get<std::string>().find(c.problem), std::string::npos) << err;
    }
}

#include <algorithm>
#include <set>
#include <tuple>

#include "autopilot.hpp"
#include "game_fixture.hpp"

namespace {

// One cell the game read: its file, row and column, and the kind it was read as.
using Read = std::tuple<std::string, int, int, CellKind>;
std::set<Read> reads;

void record(const Table& table, Cell c, CellKind kind) {
    reads.insert({table.name, c.row, c.col, kind});
}

bool covers(const CellRule& rule, const Read& read) {
    const auto& [file, row, col, kind] = read;
    bool number = rule.kind == CellKind::Int || rule.kind == CellKind::Float;
    return file == tableFile(rule.table) && kind == (number ? rule.kind : CellKind::Text) &&
           row >= rule.row0 && row <= rule.row1 && col >= rule.col0 &&
           (rule.open || col <= rule.col1);
}

const char* kindName(CellKind kind) {
    return kind == CellKind::Int ? "int" : kind == CellKind::Float ? "float" : "text";
}

// Whole flights and a walk over every screen, with every cell they read recorded.
class TableReadsTest : public GameTest {
  protected:
    void SetUp() override {
        reads.clear();
        Table::read_watch = record;
    }
    void TearDown() override { Table::read_watch = nullptr; }

    // Autopilot flights of every plane, from a new one to a full build with pilots and items,
    // each followed by the result screens and the start of the next flight.
    static void flights() {
        AutopilotOptions options;
        options.max_seconds = 300;
        options.check = true;
        using Six = std::array<int, 6>;
        const Six none{}, items{3, 3, 1, 1, 1, 1};
        struct Setup {
            int plane, level;
            Six stars, items;
        };
        const Setup setups[] = {{0, 0, none, none},
                                {1, 20, none, items},
                                {2, 30, {0, 8, 0, 0, 6, 0}, items},
                                {3, 40, {4, 0, 9, 0, 0, 0}, items},
                                {4, 50, none, items},
                                {4, 79, {15, 15, 15, 0, 15, 15}, items}};
        for (const Setup& s : setups) {
            PilotConfig c;
            c.plane = s.plane;
            c.level = s.level;
            c.pilot_stars = s.stars;
            c.items = s.items;
            c.relive = true;
            flyOnce(c, options, 0);
        }
    }

    void press(int card) {
        sim({{"op", "call"},
             {"target", "ImgShop.btnPress"},
             {"args", nlohmann::json::array()},
             {"select", {{"field", "shop_index"}, {"value", card}}}});
    }

    // Every screen a player reaches between flights, with money enough to buy everything.
    void screens() {
        toMenu();
        App::total_gold = App::total_diamond = 100000000;
        App::jsy_open.fill(1);
        App::jsy_star = {1, 6, 10, 0, 15, 14};
        App::jsy_soul.fill(500);

        call("UI_Menu.btnPress", {0});
        for (int p = 0; p < App::PLANE_NUM; ++p) {
            call("UI_Plane.btnPlane", {p});
            call("UI_Plane.btnInfo");
            call("UI_Plane.btnInfo_close");
            call("UI_Plane.btnBuy");
            call("UI_Plane.btnUp", {0});
            call("UI_Plane.btnFight");
        }
        call("UI_Plane.btnBack");

        call("UI_Menu.btnPress", {12});
        for (int i = 0; i < App::JSY_NUM; ++i) {
            call("UI_Jsy.btnUp");
            call("UI_JsyUp.btnUp");
            call("UI_JsyUp.btnClose");
            call("UI_Jsy.btnLR", {1});
        }
        // Pilot 3 cannot be browsed; its skill line shows only in its star-up panel.
        call("UI_JsyUp.init", {3});
        call("UI_JsyUp.btnClose");
        call("UI_Jsy.btnPlace", {0});
        call("UI_JsyList.btnClose");
        call("UI_Jsy.btnBack");

        call("UI_Menu.btnPress", {10});
        for (int mode = 0; mode < 2; ++mode) {
            for (int card = 0; card <= App::ITEM_NUM; ++card) {
                press(card);
                if (card == 0) continue;
                call("UI_BuySell.btnAdd", {0});
                call("UI_BuySell.btnOK");
                call("UI_BuySell.btnClose");
            }
            call("UI_Ready.btnBuySell");
        }
        call("UI_Ready.btnBack");

        call("App.makeMoney", {0});
        call("UI_Gold.btnClose");
        call("App.makeMoney", {1});
        call("UI_Diamond.getFreeDiamond");
        call("UI_Diamond.btnClose");
        call("UI_Menu.makeFreeGold");

        // A returning player of an older version, every achievement complete: the notes, the
        // tier gifts and every goal screen.
        sim({{"op", "prefs_set"}, {"key", "news_version"}, {"int", 0}});
        for (const char* key : {"stat_flights", "stat_kills", "stat_bosses", "stat_distance",
                                "stat_best_gold", "goal_meteors", "goal_gold", "goal_items",
                                "goal_clean", "goal_relives", "goal_boxes"})
            sim({{"op", "prefs_set"}, {"key", key}, {"int", 100000000}});
        App::best_distance = 100000000;
        App::plane_level.fill(79);
        call("App.initMenuEx");
        for (int press : {1, 2, 3}) call("UI_Menu.btnPress", {press});
        call("UI_Achieve.btnClaim", {0});
        call("UI_Task.btnClaim", {0});
        call("UI_Mail.btnClaim", {0});
        call("UI_Menu.btnChallenge");
    }
};

// The table check's list (tools/data/cells.py) is exactly what the game reads: every cell read
// is one the check holds to its kind and range (a cell left out, read past its family or read
// as another kind fails here), and every entry is read.
TEST_F(TableReadsTest, TheTableCheckCoversEveryCellTheGameReads) {
    session.reset();  // each flight runs a session of its own
    flights();
    session = std::make_unique<SimSession>(options);
    screens();

    std::vector<std::string> unchecked;  // read, but not in the list
    for (const Read& read : reads) {
        auto by = [&read](const CellRule& rule) { return covers(rule, read); };
        if (std::none_of(std::begin(cells::RULES), std::end(cells::RULES), by)) {
            const auto& [file, row, col, kind] = read;
            unchecked.push_back(file + ": row " + std::to_string(row) + ", column " +
                                std::to_string(col) + " read as " + kindName(kind));
        }
    }
    EXPECT_TRUE(unchecked.empty()) << ::testing::PrintToString(unchecked);

    std::vector<std::string> unread;  // in the list, but never read
    for (const CellRule& rule : cells::RULES) {
        auto of = [&rule](const Read& read) { return covers(rule, read); };
        if (std::none_of(reads.begin(), reads.end(), of)) unread.push_back(rule.name);
    }
    EXPECT_TRUE(unread.empty()) << ::testing::PrintToString(unread);
}

}  // namespace

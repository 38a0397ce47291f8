#include "game/records/records.hpp"
#include "engine/store/prefs.hpp"
#include "flight_fixture.hpp"
#include "game/records/flight_tally.hpp"
#include "game/records/ui_records.hpp"
#include "game/result/ui_result.hpp"

// The records: what each flight adds, which records it beats, and that they are saved with the
// gold the flight pays.

namespace {

struct BestCase {
    const char* what;
    FlightOutcome before;  // a flight already flown (plane -1: none)
    FlightOutcome flight;
    bool distance, gold;  // beaten
};

class RecordsBests : public ::testing::TestWithParam<BestCase> {};

TEST_P(RecordsBests, AFlightBeatsOnlyARecordThatWasThere) {
    Prefs prefs;
    prefs.open(":memory:");
    const BestCase& c = GetParam();
    if (c.before.plane >= 0) addFlight(prefs, c.before);
    NewBests beaten = addFlight(prefs, c.flight);
    EXPECT_EQ(beaten.distance, c.distance) << c.what;
    EXPECT_EQ(beaten.gold, c.gold) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordsBests,
    ::testing::Values(BestCase{"first flight", {-1}, {0, 500, 40}, false, false},
                      BestCase{"farther", {0, 500, 40}, {0, 900, 10}, true, false},
                      BestCase{"richer", {0, 500, 40}, {0, 100, 90}, false, true},
                      BestCase{"as far, as rich", {0, 500, 40}, {0, 500, 40}, false, false},
                      BestCase{"another plane's first", {0, 500, 40}, {3, 900, 10}, false, false}));

TEST(Records, EveryFlightAddsToTheTotalsAndEachPlaneKeepsItsOwnBest) {
    Prefs prefs;
    prefs.open(":memory:");
    addFlight(prefs, {1, 700, 30, 50, 12, 1});
    addFlight(prefs, {1, 400, 80, 20, 3, 0});
    addFlight(prefs, {4, 300, 10, 10, 1, 0});
    Records r = Records::load(prefs);
    EXPECT_EQ(r.flights, 3);
    EXPECT_EQ(r.distance, 1400);
    EXPECT_EQ(r.seconds, 80);
    EXPECT_EQ(r.kills, 16);
    EXPECT_EQ(r.bosses, 1);
    EXPECT_EQ(r.best, (std::array<int, 5>{0, 700, 0, 0, 300}));
    EXPECT_EQ(r.best_gold, 80);
}

TEST(Records, TotalsSaturateInsteadOfWrapping) {
    Prefs prefs;
    prefs.open(":memory:");
    prefs.setInt("stat_distance", INT_MAX - 5);
    addFlight(prefs, {0, 100, 0, 0, 0, 0});
    EXPECT_EQ(prefs.getInt("stat_distance", 0), INT_MAX);
}

TEST(Records, FlightTimeReadsInHoursMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "0秒"}, {59, "59秒"}, {60, "1分00秒"}, {187, "3分07秒"}, {3725, "1小时02分05秒"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(formatFlightTime(seconds), text);
}

class RecordsFlight : public FlightTest {
  protected:
    // Ends the flight from the pause panel, as a player who quits.
    void quit() {
        call("UI_Game.btnPause", {0});
        call("UI_Game.btnPause", {1});
    }
    int stat(const char* key) { return eng().prefs.getInt(key, -1); }
};

TEST_F(RecordsFlight, AQuitFlightCountsWithItsDistanceForThePlaneThatFlew) {
    FlightScenario scenario;
    scenario.loadout = Loadout{2, 0, {}, {}};
    startFlight(scenario);
    seconds(6);
    // A few more downed enemies than it shot, so that kills left out of the records show.
    FlightTally::current().kills += 3;
    const int kills = FlightTally::current().kills;
    quit();
    ASSERT_TRUE(App::share()->ui_result->shown());
    EXPECT_GT(App::result_distance, 0);
    EXPECT_EQ(stat("stat_flights"), 1);
    EXPECT_EQ(stat("stat_distance"), App::result_distance);
    EXPECT_EQ(stat("stat_best_2"), App::result_distance);
    EXPECT_EQ(stat("stat_best_0"), -1);
    // A flight without gold leaves no gold record to keep.
    EXPECT_EQ(eng().prefs.getInt("stat_best_gold", 0), App::result_gold);
    EXPECT_NEAR(stat("stat_seconds"), 6, 1);
    EXPECT_EQ(stat("stat_kills"), kills);
    EXPECT_EQ(stat("stat_bosses"), 0);
    // A first flight has no record to beat: its banner says it is the first.
    Node* banner = App::share()->ui_result->find("img_new_best");
    EXPECT_TRUE(banner->shown());
    EXPECT_EQ(banner->find("txt")->text->str, "首次飞行!");
}

TEST_F(RecordsFlight, TheRecordsAreCommittedWithTheGoldTheFlightPays) {
    startFlight();
    seconds(4);
    std::vector<std::pair<int, int>> commits;  // (gold, flights) as each commit saw them
    eng().prefs.setCommitListener([&] {
        commits.push_back({eng().prefs.getInt("total_gold", 0), stat("stat_flights")});
    });
    int gold_before = App::total_gold;
    game().game_get_gold = 40;  // coins picked up on the way
    quit();
    eng().prefs.setCommitListener({});
    ASSERT_GT(App::result_gold, 0);
    ASSERT_FALSE(commits.empty());
    // No commit sees the flight counted without its gold, or its gold without the flight.
    for (auto [gold, flights] : commits) {
        EXPECT_TRUE(gold == gold_before || gold == gold_before + App::result_gold)
            << "a commit saw gold " << gold;
        EXPECT_EQ(gold == gold_before + App::result_gold, flights == 1)
            << "a commit saw gold " << gold << " with " << flights << " flights";
    }
    EXPECT_EQ(commits.back().first, gold_before + App::result_gold);
}

TEST_F(RecordsFlight, AFartherFlightShowsTheBannerAndPlaysTheFanfare) {
    eng().prefs.setInt("stat_best_0", 1);
    App::is_sound = 1;
    startFlight();
    seconds(3);
    quit();
    EXPECT_TRUE(App::share()->ui_result->find("img_new_best")->shown());
    seconds(3);  // the banner stamps in as the results arrive
    bool played = false;
    auto sounds = sim({{"op", "sounds"}});
    for (auto& e : sounds["sounds"]) played |= e["source"] == "as_new_best" && e["op"] == "play";
    EXPECT_TRUE(played) << sounds.dump();
}

TEST_F(RecordsFlight, TheRecordsScreenShowsTheStoredRecords) {
    eng().prefs.setInt("stat_flights", 12);
    eng().prefs.setInt("stat_seconds", 187);
    eng().prefs.setInt("stat_best_3", 4521);
    toMenu();
    call("UI_Menu.btnPress", {5});
    call("UI_Set.btnRecords");
    ASSERT_TRUE(App::share()->ui_records->shown());
    EXPECT_EQ(node("UI_Records.txt_flights")["text"], "12");
    EXPECT_EQ(node("UI_Records.txt_seconds")["text"], "3分07秒");
    EXPECT_EQ(App::share()->ui_records->find("row_best3/txt_best")->text->str, "4521米");
    EXPECT_EQ(App::share()->ui_records->find("row_best0/txt_best")->text->str, "--");
}

TEST_F(RecordsFlight, APlanesKeptFlightCanBeWatchedFromTheRecords) {
    int watched = -1;
    UI_Records::has_best_flight = [](int plane) { return plane == 1; };
    UI_Records::watch_best_flight = [&](int plane) { watched = plane; };
    toMenu();
    call("UI_Set.btnRecords");
    Node* screen = App::share()->ui_records;
    EXPECT_TRUE(screen->find("row_best1/btn_watch")->shown());
    EXPECT_FALSE(screen->find("row_best0/btn_watch")->shown());
    EXPECT_TRUE(tapButton(session->host(), screen->find("row_best1/btn_watch")));
    EXPECT_EQ(watched, 1);
    UI_Records::has_best_flight = {};
    UI_Records::watch_best_flight = {};
}

TEST_F(RecordsFlight, TheResultsOfferToWatchAgainOnlyOnceTheBoxesAreTaken) {
    int asked = 0;
    UI_Result::watch_again = [&] { ++asked; };
    startFlight();
    seconds(2);
    App::every_time_jsybox_num = 2;
    quit();
    Node* watch = App::share()->ui_result->find("btn_watch");
    EXPECT_FALSE(watch->shown()) << "watching now would lose the boxes' souls";
    seconds(4);
    ASSERT_TRUE(App::share()->ui_result_box->shown());
    EXPECT_FALSE(watch->shown()) << "not under the box panel";
    call("UI_ResultBox.btnGet");
    EXPECT_TRUE(watch->shown());
    EXPECT_TRUE(tapButton(session->host(), watch));
    EXPECT_EQ(asked, 1);
    UI_Result::watch_again = {};
}

}  // namespace

#include "flight_fixture.hpp"
#include "game/flight/flight_status.hpp"

struct DistanceCase {
    int before;
    int after;
};

class FlightDistanceBands : public FlightTest,
                            public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(FlightDistanceBands, PaceStepAddsTheIncrementOfTheBandBeforeTheStep) {
    startFlight();
    UI_Game::role_move_distance = GetParam().before;
    paceStep();
    EXPECT_EQ(UI_Game::role_move_distance, GetParam().after);
    EXPECT_EQ(node("UI_Game.txt_distance")["text"], std::to_string(GetParam().after) + "米");
}

INSTANTIATE_TEST_SUITE_P(FlightRun, FlightDistanceBands,
                         ::testing::Values(DistanceCase{4999, 5002}, DistanceCase{5000, 5004},
                                           DistanceCase{9999, 10003}, DistanceCase{10000, 10005},
                                           DistanceCase{19999, 20004}, DistanceCase{20000, 20006}));

TEST_F(FlightTest, FlightRunPaceStepsEverySecondFixedStep) {
    startFlight();
    game().counter_move = 0;
    int start = UI_Game::role_move_distance;
    tick();
    EXPECT_EQ(UI_Game::role_move_distance, start);
    tick();
    EXPECT_EQ(UI_Game::role_move_distance, start + 3);
}

TEST_F(FlightTest, FlightRunSpecialEnemiesComeAtTheirFirstDistances) {
    startFlight();
    UI_Game::no_enemy_time = 0;
    const struct {
        int before;
        int kind;
    } cases[] = {{1997, 22}, {4997, 23}, {5996, 26}, {7996, 24}, {14995, 25}};
    for (auto c : cases) {
        UI_Game::role_move_distance = c.before;
        size_t before = count("enemy");
        paceStep();
        bool found = false;
        nlohmann::json enemies = sim({{"op", "find"}, {"tag", "enemy"}});
        for (auto& n : enemies["nodes"]) found |= n["fields"]["enemy_index"] == c.kind;
        EXPECT_TRUE(found) << "kind " << c.kind << " at " << UI_Game::role_move_distance;
        EXPECT_GT(count("enemy"), before);
    }
}

TEST_F(FlightTest, FlightRunBossCounterStandsWhileABossLives) {
    startFlight();
    UI_Game::role_move_distance = 6000;
    UI_Game::is_enemy_alive23 = 1;
    UI_Game::enemy_distance23 = 100;
    paceStep();
    EXPECT_EQ(UI_Game::enemy_distance23, 100);
    UI_Game::is_enemy_alive23 = 0;
    paceStep();
    EXPECT_EQ(UI_Game::enemy_distance23, 104);
}

TEST_F(FlightTest, FlightRunLeaderAndBoxFlagsAreCountedOutsideSprintsOnly) {
    startFlight();
    UI_Game::enemy_distance20 = 798;
    UI_Game::enemy_distance21 = 1598;
    paceStep();
    EXPECT_EQ(UI_Game::is_enemy_alive20, 1);
    EXPECT_EQ(UI_Game::is_enemy_alive21, 1);
    EXPECT_EQ(UI_Game::enemy_distance20, 0);

    UI_Game::super_state = true;
    UI_Game::super_max_time = 100;
    UI_Game::cc_bs = 4;
    int d = UI_Game::role_move_distance;
    paceStep();
    EXPECT_EQ(UI_Game::role_move_distance, d + 40);
    EXPECT_EQ(UI_Game::enemy_distance20, 0);
}

struct MapCase {
    int speed_up_before;
    int super_index;
    int distance;
    float map_speed;
    int speed_up_after;
};

class FlightMapSpeed : public FlightTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(FlightMapSpeed, UsesThePreviousLevelAndRaisesItByDistance) {
    startFlight();
    const MapCase& c = GetParam();
    UI_Game::speed_up = c.speed_up_before;
    UI_Game::super_index = c.super_index;
    UI_Game::role_move_distance = c.distance;
    eng().dispatch([&] { game().dealMapSpeed(); });
    EXPECT_FLOAT_EQ(App::map_move_speed, c.map_speed);
    EXPECT_EQ(UI_Game::speed_up, c.speed_up_after);
}

INSTANTIATE_TEST_SUITE_P(FlightRun, FlightMapSpeed,
                         ::testing::Values(MapCase{1, 1, 500, 4, 1}, MapCase{2, 1, 3500, 4, 3},
                                           MapCase{3, 1, 3500, 5, 3}, MapCase{3, 5, 3500, 15, 3}));

TEST_F(FlightTest, FlightRunLevelCapBelowAThousandDropsTheLevelToZero) {
    startFlight();
    setCell(App::all_data, cells::all::level_cap_distance, "800");
    UI_Game::role_move_distance = 10;
    paceStep();
    EXPECT_EQ(UI_Game::speed_up, 0);
}

TEST_F(FlightTest, FlightRunWaveTimerInAndOutOfASprint) {
    useFixtureTables();
    startFlight();
    // The fixture's wave interval, 1.37 s, less 0.06 for each of the 2 levels.
    const double due_at = 1.37 - 0.12;
    UI_Game::speed_up = 2;
    UI_Game::no_enemy_time = 0;
    game().counter_out = static_cast<float>(due_at - 0.03);
    size_t before = count("enemy");
    tick();
    EXPECT_EQ(count("enemy"), before);
    game().counter_out = static_cast<float>(due_at - 0.01);
    tick();
    EXPECT_GT(count("enemy"), before);
    EXPECT_FLOAT_EQ(UI_Game::counter_out, 0);

    UI_Game::super_state = true;
    UI_Game::super_max_time = 100;
    UI_Game::counter_out = 0.14f;
    before = count("enemy");
    tick();
    EXPECT_GT(count("enemy"), before);
}

TEST_F(FlightTest, FlightRunEnemyPauseHoldsTheWaveClock) {
    startFlight();
    UI_Game::no_enemy_time = 1;
    UI_Game::counter_out = 100;
    tick();
    EXPECT_FLOAT_EQ(UI_Game::counter_out, 100);
    EXPECT_LT(UI_Game::no_enemy_time, 1);
}

struct CarryCase {
    int owned;
    int carried;  // with the carry limit of a run without pilots, 3
};

class FlightCarriedItems : public FlightTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(FlightCarriedItems, TakeUpToTheLimitAndGiveBackWhatIsLeft) {
    const CarryCase& c = GetParam();
    startFlight({Loadout{.items = {c.owned, 0, 0, 0, 0, 0}}});
    EXPECT_EQ(App::daoju_max_num[0], 3);
    EXPECT_EQ(UI_Game::game_item1_num, c.carried);
    EXPECT_EQ(App::item_has_num[0], c.owned - c.carried);
    EXPECT_EQ(node("UI_Game.txt_item1_num")["text"], std::to_string(c.carried));
    call("UI_Game.btnPause", {0});
    call("UI_Game.btnPause", {1});
    EXPECT_EQ(App::item_has_num[0], c.owned);
    EXPECT_EQ(sim({{"op", "prefs"}})["prefs"]["item_has_num0"], c.owned);
}

INSTANTIATE_TEST_SUITE_P(FlightRun, FlightCarriedItems,
                         ::testing::Values(CarryCase{5, 3}, CarryCase{1, 1}, CarryCase{0, 0}));

TEST_F(FlightTest, FlightRunPauseFreezesAndQuitSettles) {
    startFlight();
    seconds(1);
    call("UI_Game.btnPause", {0});
    EXPECT_EQ(eng().time.time_scale, 0);
    EXPECT_TRUE(node("UI_Game.pause_layer")["shown"]);
    int d = UI_Game::role_move_distance;
    seconds(1);
    EXPECT_EQ(UI_Game::role_move_distance, d);
    call("UI_Game.btnPause", {3});
    EXPECT_EQ(eng().time.time_scale, 1);
    seconds(0.5);
    EXPECT_GT(UI_Game::role_move_distance, d);
    call("UI_Game.btnPause", {1});
    EXPECT_EQ(App::result_distance, UI_Game::role_move_distance);
    EXPECT_TRUE(node("App.ui_result")["shown"]);
    EXPECT_FALSE(node("App.ui_game")["shown"]);
}

TEST_F(FlightTest, FlightRunStartSprintOfferIsWithdrawnAfterTwoSeconds) {
    startFlight({Loadout{.items = {0, 0, 1, 0, 0, 0}}});
    EXPECT_TRUE(node("UI_Game.btn_start")["shown"]);
    seconds(1.9);
    EXPECT_TRUE(node("UI_Game.btn_start")["shown"]);
    seconds(0.2);
    EXPECT_FALSE(node("UI_Game.btn_start")["shown"]);
    EXPECT_EQ(App::item_has_num[2], 1);
}

// What the front ends read of a flight: nothing before it starts, the plane's hit points and
// bombs while it flies, no longer in play once the plane is down.
TEST_F(FlightTest, TheFlightsStatusFollowsTheRun) {
    seconds(1.1);
    flight::Status before = flight::status();
    EXPECT_FALSE(before.shown);
    EXPECT_FALSE(before.flying);
    EXPECT_EQ(flight::button("btn_pause"), nullptr);
    FlightScenario scenario;
    scenario.loadout = Loadout{0, 0, {}, {0, 3, 0, 0, 0, 0}};
    startFlight(scenario);
    flight::Status flying = flight::status();
    EXPECT_TRUE(flying.shown);
    EXPECT_TRUE(flying.flying);
    EXPECT_EQ(flying.hp, UI_Game::role_hp);
    EXPECT_GT(flying.hp, 0);
    EXPECT_EQ(flying.bombs, UI_Game::game_item2_num);
    EXPECT_EQ(flight::button("btn_pause"), App::share()->ui_game->find("btn_pause"));
    call("UI_Game.dealDead", {1000});
    EXPECT_TRUE(flight::status().shown);
    EXPECT_FALSE(flight::status().flying);
}

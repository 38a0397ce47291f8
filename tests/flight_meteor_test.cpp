#include <algorithm>
#include <tuple>

#include "game/core/app.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

struct ScheduleCase {
    int distance;
    float ys5, ys3, ys1;  // timers before the tick
    size_t markers;
    float ys5_after, ys3_after, ys1_after;
};

class FlightMeteorSchedule : public QuietFlightTest,
                             public ::testing::WithParamInterface<ScheduleCase> {};

// Each timer stands past or short of its period in the shipped table, as its case needs; 12000
// is past every strike's distance.
TEST_P(FlightMeteorSchedule, ALargerStrikeRestartsTheSmallerTimersOnly) {
    startQuietFlight();
    const ScheduleCase& c = GetParam();
    UI_Game::role_move_distance = c.distance;
    UI_Game::ys5_time = c.ys5;
    UI_Game::ys3_time = c.ys3;
    UI_Game::ys1_time = c.ys1;
    tick();
    EXPECT_EQ(count("point_ys"), c.markers);
    EXPECT_TRUE(UI_Game::ys_state);
    EXPECT_NEAR(UI_Game::ys5_time, c.ys5_after, 1e-4);
    EXPECT_NEAR(UI_Game::ys3_time, c.ys3_after, 1e-4);
    EXPECT_NEAR(UI_Game::ys1_time, c.ys1_after, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightMeteorSchedule,
                         ::testing::Values(ScheduleCase{12000, 23.99f, 10, 5, 5, 0, 0, 0},
                                           ScheduleCase{12000, 1, 15.99f, 5, 3, 1.02f, 0, 0},
                                           ScheduleCase{12000, 1, 1, 11.99f, 1, 1.02f, 1.02f, 0},
                                           // Below their distances the larger timers stand still.
                                           ScheduleCase{3000, 23.99f, 15.99f, 11.99f, 1, 23.99f,
                                                        15.99f, 0}));

TEST_F(QuietFlightTest, FlightExtrasFiveMeteorStrikeWarnsColumnByColumn) {
    useFixtureTables();  // falls long enough that every rock is still on the field at the end
    startQuietFlight();
    game().sp_role->setShown(false);  // nothing in the columns
    call("UI_Game.initYS", {2});
    std::vector<float> xs, waits;
    auto markers = sim({{"op", "find"}, {"tag", "point_ys"}});
    for (auto& n : markers["nodes"]) {
        xs.push_back(n["x"]);
        waits.push_back(n["fields"]["out_time"]);
    }
    std::sort(waits.begin(), waits.end());
    EXPECT_EQ(xs, (std::vector<float>{-230, -115, 0, 115, 230}));
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(waits[k], 0.3f * k, 1e-5);

    // 1.2 s of wait, 1.5 s of warning and 0.3 s of lock for the last column.
    steps(145);
    EXPECT_EQ(count("point_ys"), 1u);
    EXPECT_EQ(count("yunshi"), 4u);
    steps(10);
    EXPECT_EQ(count("point_ys"), 0u);
    EXPECT_EQ(count("yunshi"), 5u);
    auto sounds = plays();
    EXPECT_EQ(sounds["as_alert_big"], 5);
    EXPECT_EQ(sounds["as_meteor"], 5);
}

struct FallCase {
    int distance;
    float fall;  // seconds, in the fixture tables
};

class FlightMeteorFall : public QuietFlightTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FlightMeteorFall, FallTimeComesFromTheDistanceBand) {
    useFixtureTables();
    startQuietFlight();
    game().sp_role->setShown(false);
    UI_Game::ys_state = true;  // keeps the schedules from striking meanwhile
    UI_Game::role_move_distance = GetParam().distance;
    call("UI_Game.addYunShi", {230, 700});
    float fall = GetParam().fall;
    steps(50);
    auto meteors = sim({{"op", "find"}, {"tag", "yunshi"}})["nodes"];
    ASSERT_EQ(meteors.size(), 1u);
    EXPECT_NEAR(meteors[0]["y"].get<float>(), 700 - 1600 * 1.0f / fall, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightMeteorFall,
                         ::testing::Values(FallCase{5000, 2.5f}, FallCase{5001, 2.3f},
                                           FallCase{20000, 1.9f}, FallCase{20001, 1.7f}));

// A rock's fall is drawn at each frame and meets the plane only at the fixed steps, so a rock
// that falls too fast passes a plane it touches between two looks. The last band has the
// fastest fall of the shipped tables; the plane stands under the rock's middle, under its
// side, and with its wingtip under the rock's edge, and the rock starts at each phase of the
// 60 Hz frames against the 50 Hz steps.
class FlightMeteorContact : public QuietFlightTest,
                            public ::testing::WithParamInterface<std::tuple<float, int>> {};

TEST_P(FlightMeteorContact, TheFastestRockHitsAPlaneItTouches) {
    auto [offset, phase] = GetParam();
    startQuietFlight();
    UI_Game::ys_state = true;
    UI_Game::role_move_distance = 25000;
    game().sp_role->pos.x = offset;
    for (int i = 0; i < phase; ++i) eng().frame(1.0 / 60);
    call("UI_Game.addYunShi", {0, 700});
    for (int i = 0; i < 60; ++i) eng().frame(1.0 / 60);
    EXPECT_EQ(UI_Game::role_hp, 0);
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightMeteorContact,
                         ::testing::Combine(::testing::Values(0.f, 40.f, 75.f),
                                            ::testing::Range(0, 6)));

TEST_F(QuietFlightTest, FlightExtrasMeteorEndingItsFallLetsTheSchedulesRunAgain) {
    startQuietFlight();
    game().sp_role->setShown(false);
    UI_Game::role_move_distance = 3000;
    call("UI_Game.initYS", {0});
    steps(90 + 120 + 5);  // warning and lock, then the whole fall
    EXPECT_EQ(count("yunshi"), 0u);
    EXPECT_FALSE(UI_Game::ys_state);
}

TEST_F(QuietFlightTest, FlightExtrasScheduleResumesAfterThePlaneDestroysAMeteor) {
    startQuietFlight();
    UI_Game::role_move_distance = 3000;
    UI_Game::role_is_invincible = true;
    UI_Game::role_invincible_max_time = 100;
    UI_Game::ys_state = true;
    call("UI_Game.addYunShi", {game().sp_role->pos.x, 700});
    steps(100);  // the meteor reaches the plane before the end of its fall
    ASSERT_EQ(count("yunshi"), 0u);
    EXPECT_FALSE(UI_Game::ys_state);
    EXPECT_GT(UI_Game::role_hp, 0);

    UI_Game::ys1_time = 11.9f;
    steps(10);
    EXPECT_EQ(count("point_ys"), 1u);
}

}  // namespace

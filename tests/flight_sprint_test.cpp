#include <functional>

#include "game/core/app.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

struct SprintCase {
    const char* source;
    // Arms and asks for the sprint through the automation call it is given.
    std::function<void(const std::function<void(const char*, nlohmann::json)>&)> ask;
    int item_before_start;  // stock item owned at run start, or -1
    int steps;
    int per_step;
};

class FlightSprint : public QuietFlightTest, public ::testing::WithParamInterface<SprintCase> {};

// Without pilot bonuses a sprint runs one pace step more than it asks for.
TEST_P(FlightSprint, LengthAndPaceBySource) {
    const SprintCase& c = GetParam();
    if (c.item_before_start >= 0) App::item_has_num[c.item_before_start] = 1;
    startQuietFlight();
    c.ask([this](const char* target, nlohmann::json args) { call(target, args); });
    for (int i = 0; i < 200 && !UI_Game::super_state; ++i) steps(1);
    ASSERT_TRUE(UI_Game::super_state) << c.source;
    int start = UI_Game::role_move_distance, last = start, sprint_steps = 0;
    for (int i = 0; i < 1000 && UI_Game::super_state; ++i) {
        last = UI_Game::role_move_distance;
        sprint_steps = UI_Game::super_time;
        steps(1);
    }
    EXPECT_FALSE(UI_Game::super_state) << c.source;
    EXPECT_EQ(sprint_steps, c.steps) << c.source;
    EXPECT_EQ(last - start, c.steps * c.per_step) << c.source;
    EXPECT_EQ(UI_Game::super_index, 1);
}

INSTANTIATE_TEST_SUITE_P(
    FlightExtras, FlightSprint,
    ::testing::Values(
        SprintCase{"start", [](auto& call) { call("UI_Game.btnStart", nlohmann::json::array()); },
                   2, 201, 15},
        SprintCase{"item",
                   [](auto& call) {
                       UI_Game::game_item1_num = 1;
                       call("UI_Game.btnItem", {0});
                   },
                   -1, 51, 10},
        SprintCase{"pickup",
                   [](auto& call) {
                       call("UI_Game.addEat", {4, 0, 0});
                   },
                   -1, 51, 10},
        SprintCase{"last", [](auto& call) { call("UI_Game.dealDead", {UI_Game::role_hp}); }, 5, 26,
                   40}));

TEST_F(QuietFlightTest, FlightExtrasSprintItemLengthFollowsThePilotBonus) {
    startQuietFlight();
    App::daoju_power[0] = 20;
    UI_Game::game_item1_num = 1;
    call("UI_Game.btnItem", {0});
    EXPECT_EQ(UI_Game::cc_time, 60);
    EXPECT_TRUE(UI_Game::before_super);
    // While announced the buttons do nothing and a pickup restarts the announcement.
    UI_Game::game_item1_num = 1;
    call("UI_Game.btnItem", {0});
    EXPECT_EQ(UI_Game::game_item1_num, 1);
    call("UI_Game.addEat", {4, 0, 0});
    EXPECT_EQ(UI_Game::cc_time, 50);
}

TEST_F(QuietFlightTest, FlightExtrasSprintPickupWhileSprintingIsIgnored) {
    startQuietFlight();
    call("UI_Game.super_move", {80, 5});
    call("UI_Game.super_move_ex");
    call("UI_Game.addEat", {4, 0, 0});
    EXPECT_FALSE(UI_Game::before_super);
    EXPECT_EQ(UI_Game::super_max_time, 80);
    EXPECT_EQ(UI_Game::super_index, 5);
}

struct SkillCase {
    int pilot_time;  // App.jsy_skill_time; 0 keeps the skill table's cooldown
    float cooldown;
};

class FlightSkill : public QuietFlightTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(FlightSkill, CooldownTextAndButton) {
    useFixtureTables();
    App::plane_open[4] = 1;
    App::plane_index = 4;
    startQuietFlight();
    App::jsy_skill_time = GetParam().pilot_time;
    call("UI_Game.makeSkill");
    float cooldown = GetParam().cooldown;
    EXPECT_FLOAT_EQ(UI_Game::skill_max_time, cooldown);
    EXPECT_TRUE(node("UI_Game.btn_skill")["visible"].get<bool>());
    EXPECT_FALSE(node("UI_Game.btn_skill/txt_num")["shown"].get<bool>());

    call("UI_Game.btnSkill");
    EXPECT_FALSE(node("UI_Game.btn_skill")["interactable"].get<bool>());
    EXPECT_EQ(node("UI_Game.btn_skill/txt_num")["text"],
              std::to_string(static_cast<int>(cooldown)));
    EXPECT_TRUE(UI_Game::role_is_invincible);
    EXPECT_FLOAT_EQ(UI_Game::role_invincible_max_time, 10);
    EXPECT_TRUE(game().skill_layer->shown());
    steps(65);  // the overlay's animation ends and the rampage starts
    EXPECT_FALSE(game().skill_layer->shown());
    EXPECT_TRUE(UI_Game::baozou_bullet);

    steps(static_cast<int>((cooldown - 0.5f) / 0.02f) - 65);
    EXPECT_EQ(node("UI_Game.btn_skill/txt_num")["text"], "0");
    EXPECT_TRUE(node("UI_Game.btn_skill/txt_num")["shown"].get<bool>());
    steps(30);
    EXPECT_FLOAT_EQ(UI_Game::skill_delay_time, 0);
    EXPECT_FALSE(node("UI_Game.btn_skill/txt_num")["shown"].get<bool>());
    EXPECT_TRUE(node("UI_Game.btn_skill")["interactable"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightSkill,
                         ::testing::Values(SkillCase{0, 27}, SkillCase{12, 12}));

TEST_F(QuietFlightTest, FlightExtrasOnlyPlaneFourHasASkill) {
    startQuietFlight();
    ASSERT_NE(game().bullet_type, 4);
    EXPECT_FALSE(node("UI_Game.btn_skill")["shown"].get<bool>());
}

}  // namespace

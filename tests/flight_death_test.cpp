/*
 * Kills the plane through UI_Game.dealDead and follows what the run does next, read mainly from
 * dead_state: a frozen relay offer, an extra life, a last sprint, a paid revival or the result
 * screen. Actions go in as named calls or dispatched engine work, while stocks and counters are
 * set and read straight in the static fields of App and UI_Game. The last tests cover a boss that
 * leaves the field and the gold paid out at the end of a run.
 */
#include "flight_fixture.hpp"
#include "game/flight/sp_enemy.hpp"

// x0 is compared only when btn0 is true, so rows that hide the first button leave it at 0.
struct RelayCase {
    int item3, item4, planes_open;
    bool btn0, btn1;
    float delay;
    float x0;
};

class FlightRelayOffer : public FlightTest, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(FlightRelayOffer, FinalDeathOffersTheOwnedRelays) {
    toMenu();
    const RelayCase& c = GetParam();
    App::item_has_num[3] = c.item3;
    App::item_has_num[4] = c.item4;
    // Opens planes from index 0 upwards, so planes_open 1 opens just plane 0 here and gives the
    // relay no other plane to swap to.
    for (int p = 0; p < c.planes_open; ++p) App::plane_open[p] = 1;
    call("UI_Ready.btnFight");
    call("UI_Game.dealDead", {10});
    EXPECT_EQ(UI_Game::dead_state, 1);
    // Game time stands still as soon as the plane dies, so whatever must go on during the offer
    // cannot rely on scaled time.
    EXPECT_EQ(eng().time.time_scale, 0);
    EXPECT_FLOAT_EQ(UI_Game::dead_delay, c.delay);
    EXPECT_EQ(node("UI_Game.btn_dead0")["shown"], c.btn0);
    EXPECT_EQ(node("UI_Game.btn_dead1")["shown"], c.btn1);
    if (c.btn0) {
        EXPECT_FLOAT_EQ(node("UI_Game.btn_dead0")["x"].get<float>(), c.x0);
    }
    EXPECT_EQ(UI_Game::dead_jl_index, 0);
}

// A button shows only for an item in stock, and any offer lengthens the delay from 0.5 to 2.5.
// With both in stock the first button moves from 0 to -90 to make room. The last row owns both
// items but has one open plane, so it gets no offer and the short delay.
INSTANTIATE_TEST_SUITE_P(FlightDeath, FlightRelayOffer,
                         ::testing::Values(RelayCase{0, 0, 3, false, false, 0.5f, 0},
                                           RelayCase{1, 0, 3, true, false, 2.5f, 0},
                                           RelayCase{0, 1, 3, false, true, 2.5f, 0},
                                           RelayCase{1, 1, 3, true, true, 2.5f, -90},
                                           RelayCase{1, 1, 1, false, false, 0.5f, 0}));

TEST_F(FlightTest, FlightDeathRelaySwapsToTheStrongestOtherPlane) {
    useFixtureTables();
    toMenu();
    App::item_has_num[4] = 1;
    App::plane_open = {1, 1, 1, 0, 0};
    // Levels are stored from zero: the 5 of plane 1 means level 6, and the 0 of plane 2 means
    // level 1.
    App::plane_level = {0, 5, 0, 0, 0};
    call("UI_Ready.btnFight");
    call("UI_Game.dealDead", {10});
    call("UI_Game.btnDead", {1});
    EXPECT_EQ(UI_Game::dead_state, 0);
    EXPECT_EQ(App::item_has_num[4], 0);
    EXPECT_TRUE(game().in_jl_state);
    seconds(0.5);
    EXPECT_FALSE(game().in_jl_state);
    // The swap lasts for this flight only as far as the weapon goes: bullet_type becomes 2 while
    // the plane chosen in App stays 0.
    EXPECT_EQ(App::plane_index, 0);
    // In the fixture plane 2 at level 1 (2530 attack) just outranks plane 1 at level 6 (2520).
    EXPECT_EQ(game().bullet_type, 2);
    EXPECT_FLOAT_EQ(game().sp_role->pos.y, -350);
}

// The extra life is spent inside dealDead, so dead_state stays 0 and no offer appears. The plane
// is hidden until planeRelive runs, which the test calls itself instead of waiting for it.
TEST_F(FlightTest, FlightDeathExtraLifeOfPlaneOne) {
    useFixtureTables();
    startFlight({Loadout{.plane = 1}});
    EXPECT_EQ(UI_Game::can_dead_count, 1);
    call("UI_Game.dealDead", {10});
    EXPECT_EQ(UI_Game::dead_state, 0);
    EXPECT_EQ(UI_Game::can_dead_count, 0);
    EXPECT_FALSE(node("UI_Game.sp_role")["shown"]);
    call("UI_Game.planeRelive");
    EXPECT_TRUE(node("UI_Game.sp_role")["shown"]);
    EXPECT_EQ(UI_Game::role_hp, 2);  // the fixture's extra life brings back 2 of 2
}

// Walks one run through its whole ending, so each block depends on the state left by the one
// before. The owned item 5 is used up once the delay is over, which gives dead_state 2. The end of
// that sprint opens the relive layer, and the second death leads to states 3 and 4.
TEST_F(FlightTest, FlightDeathLastSprintThenReliveOnceThenGameOver) {
    startFlight({Loadout{.items = {0, 0, 0, 0, 0, 1}}});
    App::total_diamond = 120;
    call("UI_Game.dealDead", {10});
    seconds(0.6);
    EXPECT_EQ(UI_Game::dead_state, 2);
    EXPECT_EQ(App::item_has_num[5], 0);
    EXPECT_TRUE(UI_Game::super_state);
    EXPECT_EQ(UI_Game::super_max_time, 25);
    EXPECT_FLOAT_EQ(UI_Game::cc_bs, 4);

    // Ends the sprint at once rather than playing it through.
    call("UI_Game.makeOver");
    EXPECT_TRUE(node("UI_Game.relive_layer")["shown"]);
    call("UI_Game.btnRelive", {1});
    // The revival costs 50 diamonds: 120 - 50 = 70.
    EXPECT_EQ(App::total_diamond, 70);
    EXPECT_EQ(UI_Game::dead_state, 0);
    EXPECT_EQ(UI_Game::role_hp, UI_Game::role_max_hp);
    EXPECT_EQ(UI_Game::can_relive_num, 1);

    // Super state is cleared by hand so that the second death does not depend on whether the
    // sprint or the revival still holds it.
    UI_Game::super_state = false;
    call("UI_Game.dealDead", {10});
    EXPECT_FLOAT_EQ(UI_Game::dead_delay, 0.5f);
    seconds(0.6);
    EXPECT_EQ(UI_Game::dead_state, 3);
    // No second offer comes, although the 70 diamonds left are more than the 50 paid before.
    EXPECT_FALSE(node("UI_Game.relive_layer")["shown"]);
    seconds(1.2);
    EXPECT_EQ(UI_Game::dead_state, 4);
    EXPECT_TRUE(node("App.ui_result")["shown"]);
}

TEST_F(FlightTest, FlightDeathGiveUpEndsTheRunWhateverTheDiamonds) {
    startFlight();
    App::total_diamond = 1000;
    call("UI_Game.dealDead", {10});
    seconds(0.6);
    EXPECT_TRUE(node("UI_Game.relive_layer")["shown"]);
    // Argument 0 declines the offer and 1 accepts it, so the 1000 diamonds must stay untouched.
    call("UI_Game.btnRelive", {0});
    EXPECT_EQ(UI_Game::dead_state, 3);
    EXPECT_EQ(App::total_diamond, 1000);
}

TEST_F(FlightTest, FlightDeathBossPushedOffTheFieldFreesTheNextBoss) {
    startFlight();
    UI_Game::no_enemy_time = 0;
    eng().dispatch([&] { game().addEnemy23(); });
    EXPECT_EQ(UI_Game::is_enemy_alive23, 1);
    // The boss was added last, so it is the last live child of the layer.
    Node* boss = game().enemy_layer->liveChildren().back();
    // The field reaches down to -568, half of the 1136 screen height, so -700 is well past the
    // edge. Ticking the boss directly keeps other movement out of the check.
    boss->pos.y = -700;
    eng().dispatch([&] { boss->get<SpEnemy>()->fixedTick(); });
    EXPECT_EQ(UI_Game::is_enemy_alive23, 0);
    EXPECT_FALSE(boss->alive());
}

struct GoldCase {
    int picked, plane_bonus, pilot_bonus, paid;
};

class FlightResultGold : public FlightTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(FlightResultGold, BothBonusesAreTakenOnTheGoldPickedUp) {
    startFlight();
    const GoldCase& c = GetParam();
    // Table cells hold text, hence the conversion; the bonus is written in the column of the plane
    // being flown.
    setCell(App::plane_data, cells::plane::gold_bonus, App::plane_index,
            std::to_string(c.plane_bonus));
    App::jsy_add_gold = c.pilot_bonus;
    UI_Game::game_get_gold = c.picked;
    int gold = App::total_gold;
    call("UI_Game.dealResult");
    EXPECT_EQ(App::result_gold, c.paid);
    EXPECT_EQ(App::total_gold, gold + c.paid);
    // The label follows the plane's bonus alone: it shows for 0 gold with a bonus of 15, and stays
    // hidden when only the pilot's 20 applies.
    EXPECT_EQ(node("UI_Result.txt_double")["shown"], c.plane_bonus > 0);
}

// Each bonus is a percentage of the picked gold, rounded down by itself. For 99 that is 14 (from
// 14.85) plus 19 (from 19.8), so 99 + 33 = 132. Rounding the sum would give 133, and applying one
// bonus on top of the other would give more still.
INSTANTIATE_TEST_SUITE_P(FlightDeath, FlightResultGold,
                         ::testing::Values(GoldCase{0, 15, 20, 0}, GoldCase{100, 0, 20, 120},
                                           GoldCase{99, 15, 20, 132}));

#include <set>

#include "game/core/app.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_role.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

struct ExplosionCase {
    int kind;
    const char* effect;  // empty: no explosion at all
    const char* clip;
    size_t drops;
    const char* sound;
};

class FlightItemsExplosion : public QuietFlightTest,
                             public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(FlightItemsExplosion, EachKindHasItsEffectSoundAndDrops) {
    startQuietFlight();
    const ExplosionCase& c = GetParam();
    call("UI_Game.addBomb", {c.kind, 100, 50});
    auto effects = childrenNamed(game().game_layer, c.effect);
    if (*c.effect) {
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->animator->clip, c.clip);
        EXPECT_EQ(effects[0]->pos, (Vec3{100, 50, 0}));
        EXPECT_EQ(plays()[c.sound], 1);
    }
    EXPECT_EQ(count("item"), c.drops);
    if (c.kind != 3) return;
    auto items = sim({{"op", "find"}, {"tag", "item"}});
    for (auto& n : items["nodes"])
        EXPECT_TRUE(std::set<int>({0, 6, 7, 8}).count(n["fields"]["item_index"]));
}

INSTANTIATE_TEST_SUITE_P(
    FlightExtras, FlightItemsExplosion,
    ::testing::Values(ExplosionCase{0, "efx_bomb2", "bomb1", 0, "as_bomb00"},
                      ExplosionCase{1, "efx_bomb1", "bomb2", 1, "as_mon_die"},
                      ExplosionCase{2, "efx_bomb100", "Animation1_mid", 1, "as_enemy_bomb"},
                      ExplosionCase{3, "efx_bomb1", "bomb1", 8, "as_box_dead"},
                      ExplosionCase{4, "efx_bomb100", "Animation1_mid", 1, "as_mon_die"},
                      ExplosionCase{5, "", "", 0, ""}));

TEST_F(QuietFlightTest, FlightExtrasDrawsFollowTheWeights) {
    startQuietFlight();
    std::set<int> box, ordinary;
    for (int i = 0; i < 300; ++i) {
        box.insert(call("UI_Game.getItemIndex", {1})["result"].get<int>());
        ordinary.insert(call("UI_Game.getItemIndex", {0})["result"].get<int>());
    }
    EXPECT_EQ(box, (std::set<int>{0, 6, 7, 8}));
    EXPECT_TRUE(ordinary.count(0) && ordinary.count(9) && !ordinary.count(10));

    // Only kind 5 keeps a weight: every draw of the ordinary kinds is a gem of 10.
    for (int k = 0; k < int(App::item_data.cellCount(cells::pickup::weight)); ++k)
        setCell(App::item_data, cells::pickup::weight, k, k == 5 ? "1" : "0");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(call("UI_Game.getItemIndex", {0})["result"], 5);

    // No weight left in the box draw: a clear refusal, no pickup.
    auto answer =
        session->handle({{"op", "call"}, {"target", "UI_Game.getItemIndex"}, {"args", {1}}});
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("item_data"), std::string::npos);
    answer = session->handle({{"op", "call"}, {"target", "UI_Game.getItemIndex"}, {"args", {2}}});
    EXPECT_FALSE(answer["ok"].get<bool>());
}

struct ScatterCase {
    float mx;
    int side;  // sign of the sideways push: towards the middle
};

class FlightItemsScatter : public QuietFlightTest,
                           public ::testing::WithParamInterface<ScatterCase> {};

TEST_P(FlightItemsScatter, DropsArePushedUpAndTowardsTheMiddle) {
    startQuietFlight();
    call("UI_Game.addItem", {30, GetParam().mx, 0, 0});
    steps(1);
    auto items = game().item_layer->liveChildren();
    ASSERT_EQ(items.size(), 30u);
    for (Node* n : items) {
        EXPECT_GT(n->body->velocity.y, 0);
        EXPECT_GE(n->body->velocity.x * static_cast<float>(GetParam().side), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightItemsScatter,
                         ::testing::Values(ScatterCase{-200, 1}, ScatterCase{200, -1}));

TEST_F(QuietFlightTest, FlightExtrasBombLocksTheItemButtonsForAMoment) {
    startQuietFlight();
    UI_Game::game_item1_num = 1;
    UI_Game::game_item2_num = 2;
    call("UI_Game.btnItem", {1});
    EXPECT_EQ(UI_Game::game_item2_num, 1);
    EXPECT_TRUE(game().bomb_layer->shown());
    EXPECT_FLOAT_EQ(UI_Game::no_enemy_time, 1);
    call("UI_Game.btnItem", {1});
    call("UI_Game.btnItem", {0});
    EXPECT_EQ(UI_Game::game_item2_num, 1);
    EXPECT_EQ(UI_Game::game_item1_num, 1);
    EXPECT_FALSE(UI_Game::before_super);

    steps(32);  // past the 0.6 s lock
    call("UI_Game.btnItem", {1});
    EXPECT_EQ(UI_Game::game_item2_num, 0);
    EXPECT_EQ(node("UI_Game.txt_item2_num")["text"], "0");
    steps(60);  // the overlay's animation has run out
    EXPECT_FALSE(game().bomb_layer->shown());
}

struct EatCase {
    int kind;
    bool damaged;
    nlohmann::json expect;  // run-state fields after eating
    const char* sound;
};

class FlightItemsEat : public QuietFlightTest, public ::testing::WithParamInterface<EatCase> {};

TEST_P(FlightItemsEat, EveryPickupKindDoesItsThing) {
    startQuietFlight();
    const EatCase& c = GetParam();
    UI_Game::game_get_gold = UI_Game::game_item1_num = UI_Game::game_item2_num = 0;
    UI_Game::role_hp = UI_Game::role_max_hp - (c.damaged ? 1 : 0);
    int max_hp = UI_Game::role_max_hp;
    call("UI_Game.addEat", {c.kind, 20, 30});
    for (auto& [field, value] : c.expect.items()) {
        if (field == "UI_Game.role_hp")
            EXPECT_EQ(UI_Game::role_hp, max_hp) << "kind " << c.kind;
        else
            EXPECT_EQ(get(field), value) << field << " after kind " << c.kind;
    }
    EXPECT_EQ(plays()[c.sound], 1) << "kind " << c.kind;
    EXPECT_EQ(childrenNamed(game().item_layer, "efx_eat").size(), 1u);
    bool shield = UI_Game::role_is_invincible;
    EXPECT_EQ(game().sp_role->get<SpRole>()->efx_shield->shown(), shield);
}

using J = nlohmann::json;
INSTANTIATE_TEST_SUITE_P(
    FlightExtras, FlightItemsEat,
    ::testing::Values(
        EatCase{0, false, J{{"UI_Game.game_get_gold", 1}}, "as_get_coin"},
        EatCase{1, false, J{{"UI_Game.game_item1_num", 1}}, "as_get_item"},
        EatCase{2, false, J{{"UI_Game.game_item2_num", 1}}, "as_get_item"},
        EatCase{3, false,
                J{{"UI_Game.double_bullet", true},
                  {"UI_Game.double_bullet_time", 0},
                  {"UI_Game.double_bullet_delay", 10}},
                "as_get_item"},
        EatCase{4, false,
                J{{"UI_Game.before_super", true}, {"UI_Game.cc_time", 50}, {"UI_Game.cc_speed", 5}},
                "as_get_item"},
        EatCase{5, false, J{{"UI_Game.game_get_gold", 10}}, "as_get_bs"},
        EatCase{6, false, J{{"UI_Game.game_get_gold", 20}}, "as_get_bs"},
        EatCase{7, false, J{{"UI_Game.game_get_gold", 30}}, "as_get_bs"},
        EatCase{8, false,
                J{{"UI_Game.role_is_invincible", true}, {"UI_Game.role_invincible_max_time", 5}},
                "as_get_item"},
        // A repair at full hit points gives a short shield instead.
        EatCase{9, false,
                J{{"UI_Game.role_is_invincible", true}, {"UI_Game.role_invincible_max_time", 3}},
                "as_get_item"},
        EatCase{9, true, J{{"UI_Game.role_is_invincible", false}, {"UI_Game.role_hp", 0}},
                "as_get_item"}));

TEST_F(QuietFlightTest, FlightExtrasEatTextsAndSizes) {
    startQuietFlight();
    UI_Game::game_get_gold = 4;
    call("UI_Game.addEat", {0, 0, 0});
    call("UI_Game.addEat", {1, 0, 0});
    EXPECT_EQ(node("UI_Game.txt_gold")["text"], "5");
    EXPECT_EQ(node("UI_Game.txt_item1_num")["text"], std::to_string(UI_Game::game_item1_num));
    auto eats = childrenNamed(game().item_layer, "efx_eat");
    ASSERT_EQ(eats.size(), 2u);
    EXPECT_EQ(eats[0]->scale.x, 75);
    EXPECT_EQ(eats[1]->scale.x, 100);
    EXPECT_EQ(childrenNamed(game().item_layer, "efx_item").size(), 0u);
    call("UI_Game.addEat", {8, 0, 0});
    auto items = childrenNamed(game().item_layer, "efx_item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->animator->clip, "txt");
}

struct BoxCase {
    int before;
    bool given;
};

class FlightItemsBox : public QuietFlightTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FlightItemsBox, AtMostNineBoxesAFlight) {
    startQuietFlight();
    App::every_time_jsybox_num = GetParam().before;
    call("UI_Game.add_Jsy_Box", {{0, 300, 0}});
    EXPECT_EQ(childrenNamed(game().item_layer, "sp_box").size(), GetParam().given ? 1u : 0u);
    EXPECT_EQ(App::every_time_jsybox_num, 9);
    steps(30);
    EXPECT_EQ(childrenNamed(game().item_layer, "sp_box").size(), 0u);
    if (GetParam().given) {
        EXPECT_EQ(node("UI_Game.img_box/txt")["text"], "x 9");
    }
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightItemsBox,
                         ::testing::Values(BoxCase{8, true}, BoxCase{9, false}));

TEST_F(QuietFlightTest, FlightExtrasPickupHomesInAndIsEaten) {
    startQuietFlight();
    for (int k = 0; k < int(App::item_data.cellCount(cells::pickup::weight)); ++k)
        setCell(App::item_data, cells::pickup::weight, k, k == 0 ? "1" : "0");
    Node* role = game().sp_role;
    call("UI_Game.addItem", {1, role->pos.x + 80, role->pos.y + 60, 0});
    Node* item = game().item_layer->liveChildren().at(0);
    steps(1);
    EXPECT_EQ(item->get<SpItem>()->in_xxx, 1);  // born inside the magnet area
    steps(30);
    EXPECT_EQ(count("item"), 0u);
    EXPECT_EQ(UI_Game::game_get_gold, 1);
}

}  // namespace

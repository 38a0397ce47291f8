#include "flight_fixture.hpp"

// What the flight shows of the plane and its items: the wreck in the plane's place at its death,
// item buttons that look empty when they are.

namespace {

Node& child(Node* parent, const char* path) {
    return *parent->find(path);
}

}  // namespace

TEST_F(FlightTest, TheWreckTakesThePlanesPlaceUntilItFliesAgain) {
    for (int plane : {0, 4}) {
        SCOPED_TRACE(plane);
        Loadout loadout;
        loadout.plane = plane;
        startFlight(FlightScenario{loadout});
        Node* role = game().sp_role;
        Node& body = child(role, plane == 4 ? "sp_group/efx_plane4" : "sp_group/img_plane");
        call("UI_Game.dealDead", {10});
        seconds(0.7);
        EXPECT_TRUE(child(role, "sp_group/img_dead").activeInTree());
        EXPECT_FALSE(body.activeInTree());
        EXPECT_FALSE(child(role, "sp_group/efx_fire").activeInTree());
        App::total_diamond = 100;
        call("UI_Game.btnRelive", {1});
        EXPECT_FALSE(child(role, "sp_group/img_dead").activeInTree());
        EXPECT_TRUE(body.activeInTree());
        EXPECT_EQ(child(role, "sp_group/efx_fire").activeInTree(), plane != 4);
        call("UI_Game.btnPause", {0});
        call("UI_Game.btnPause", {1});
        call("UI_Result.btnResult", {2});
    }
}

TEST_F(FlightTest, AnEmptyItemButtonIsGreyedUntilAnItemIsPickedUp) {
    startFlight();
    Node& button = *game().node().find("btn_item0");
    Node& count = *button.find("txt_item1_num");
    ASSERT_EQ(UI_Game::game_item1_num, 0);
    EXPECT_LT(button.image->color.r, 0.6f);
    EXPECT_LT(count.text->color.a, 1.f);
    call("UI_Game.addEat", {1, 0, -400});
    seconds(0.5);
    ASSERT_EQ(UI_Game::game_item1_num, 1);
    EXPECT_FLOAT_EQ(button.image->color.r, 1);
    EXPECT_FLOAT_EQ(count.text->color.a, 1);
    EXPECT_EQ(count.text->str, "1");
}

#ifdef AEROLANE_DESKTOP_CONTROLS

#include <functional>

#include "flight_fixture.hpp"
#include "frontend/flight_controls.hpp"

// The desktop's keys act through the flight's own buttons and pad, so they never do what a
// touch could not.
class DesktopControlsTest : public FlightTest {
  protected:
    // With three bombs on board.
    void toFlight() {
        startFlight({Loadout{.items = {0, 3, 0, 0, 0, 0}}});
        seconds(0.5);
    }
    bool pauseShown() { return node("UI_Game.pause_layer")["visible"].get<bool>(); }
};

TEST_F(DesktopControlsTest, PauseOnlyWhileThePlaneFliesNormally) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool pauses;
    };
    const Case cases[] = {
        {"flying", [] {}, true},
        {"already paused", [this] { call("UI_Game.btnPause", {0}); }, false},
        {"death sequence",
         [this] {
             sim({{"op", "set"}, {"field", "UI_Game.dead_state"}, {"value", 1}});
         },
         false},
        {"back on the menu",
         [this] {
             call("UI_Game.btnPause", {0});
             call("UI_Game.btnPause", {1});
             seconds(0.5);
             call("UI_Result.btnResult", {2});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->handle(nlohmann::json{{"op", "relaunch"}});
        toFlight();
        c.setup();
        bool shown_before = pauseShown();
        EXPECT_EQ(pauseFlight(eng()), c.pauses);
        if (c.pauses) {
            EXPECT_TRUE(pauseShown());
            EXPECT_EQ(eng().time.time_scale, 0.f);
        } else {
            EXPECT_EQ(pauseShown(), shown_before);
        }
    }
}

TEST_F(DesktopControlsTest, BombKeyPressesTheBombButtonUnlessThePausePanelCoversIt) {
    toFlight();
    int carried = get("UI_Game.game_item2_num").get<int>();
    ASSERT_GT(carried, 0);
    call("UI_Game.btnPause", {0});
    EXPECT_FALSE(pressFlightButton(eng(), "btn_item1"));
    EXPECT_EQ(get("UI_Game.game_item2_num").get<int>(), carried);
    call("UI_Game.btnPause", {3});
    EXPECT_TRUE(pressFlightButton(eng(), "btn_item1"));
    EXPECT_EQ(get("UI_Game.game_item2_num").get<int>(), carried - 1);
    EXPECT_FALSE(pressFlightButton(eng(), "no_such_button"));
}

TEST_F(DesktopControlsTest, SteeringKeysDragThePlaneUnlessAFingerHoldsThePad) {
    toFlight();
    auto planeX = [&] { return node("UI_Game.sp_role")["x"].get<float>(); };
    KeySteering keys;
    float start = planeX();
    for (int i = 0; i < 20; ++i) {
        keys.update(eng(), {1, 0}, 1.0 / 60, true);
        sim({{"op", "frames"}, {"n", 1}});
    }
    EXPECT_FLOAT_EQ(planeX(), start);
    for (int i = 0; i < 20; ++i) {
        keys.update(eng(), {1, 0}, 1.0 / 60, false);
        sim({{"op", "frames"}, {"n", 1}});
    }
    float moved = planeX();
    EXPECT_GT(moved, start + 50);
    keys.update(eng(), {0, 0}, 1.0 / 60, false);
    seconds(0.3);
    EXPECT_FLOAT_EQ(planeX(), moved);
}

#endif

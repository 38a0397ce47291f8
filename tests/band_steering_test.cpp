#ifdef AEROLANE_DESKTOP_CONTROLS

#include <optional>

#include "flight_fixture.hpp"
#include "frontend/band_steering.hpp"

// A touch beside the picture steers in a flight and presses nothing anywhere.
class BandSteeringTest : public FlightTest {
  protected:
    // Routes a touch through the bands as the window would, and runs a frame.
    void touch(Input::Phase phase, Vec2 screen) {
        if (std::optional<Vec2> to = bands.route(eng(), phase, screen))
            eng().input.queue(phase, *to);
        sim({{"op", "frames"}, {"n", 1}});
    }
    void drag(Vec2 from, Vec2 by) {
        touch(Input::Phase::Down, from);
        for (int i = 1; i <= 4; ++i) touch(Input::Phase::Move, from + by * (i / 4.f));
        touch(Input::Phase::Up, from + by);
    }
    Vec2 plane() {
        nlohmann::json n = node("UI_Game.sp_role");
        return {n["x"].get<float>(), n["y"].get<float>()};
    }
    BandSteering bands;
};

TEST_F(BandSteeringTest, ADragInEitherBandSteersByAsMuchAsItMoves) {
    startFlight();
    seconds(0.5);
    for (Vec2 band : {Vec2{-200, 1000}, Vec2{900, 100}}) {
        SCOPED_TRACE(band.x);
        Vec2 before = plane();
        drag(band, {60, -40});
        Vec2 after = plane();
        EXPECT_NEAR(after.x - before.x, 60, 1);
        EXPECT_NEAR(after.y - before.y, -40, 1);
    }
}

TEST_F(BandSteeringTest, ATouchInABandPressesNoButton) {
    toMenu();
    // Level with the hangar button, a little left of the picture.
    drag({-20, 1004}, {0, 0});
    EXPECT_TRUE(node("App.ui_menu")["visible"].get<bool>());
    EXPECT_FALSE(node("App.ui_plane")["visible"].get<bool>());
    startFlight();
    seconds(0.5);
    call("UI_Game.btnPause", {0});
    Vec2 before = plane();
    drag({-100, 600}, {80, 0});
    EXPECT_EQ(plane().x, before.x) << "a panel over the field takes no band drag";
    // Beside the pause panel's buttons, on the band only.
    touch(Input::Phase::Tap, {700, 568});
    EXPECT_EQ(eng().time.time_scale, 0.f);
}

#endif

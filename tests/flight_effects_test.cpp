#include "game/flight/hit_kuang.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

struct EffectCase {
    const char* call;
    nlohmann::json args;
    const char* name;
    Node* UI_Game::*layer;
    const char* clip;
    bool at_plane;
};

class FlightEffect : public QuietFlightTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(FlightEffect, PlaysOnceWhereAskedAndRemovesItself) {
    startQuietFlight();
    const EffectCase& c = GetParam();
    call(c.call, c.args);
    auto found = childrenNamed(game().*c.layer, c.name);
    ASSERT_EQ(found.size(), 1u) << c.name;
    Node* efx = found[0];
    EXPECT_EQ(efx->animator->clip, c.clip);
    EXPECT_TRUE(efx->animator->playing);
    Vec3 at = c.at_plane ? game().sp_role->pos : Vec3{10, 20, 0};
    EXPECT_EQ(efx->pos, at);
    steps(static_cast<int>(*eng().clips.duration(c.clip) / 0.02f) + 2);
    EXPECT_TRUE(childrenNamed(game().*c.layer, c.name).empty()) << c.name;
}

using J = nlohmann::json;
INSTANTIATE_TEST_SUITE_P(
    FlightExtras, FlightEffect,
    ::testing::Values(EffectCase{"UI_Game.addHit", J{10, 20}, "efx_hit", &UI_Game::enemy_layer,
                                 "hit", false},
                      EffectCase{"UI_Game.addEfx_item", J{"blood", 10, 20}, "efx_item",
                                 &UI_Game::item_layer, "blood", false},
                      EffectCase{"UI_Game.addTxtEfx", J{0, 10, 20}, "efx_txt0",
                                 &UI_Game::game_layer, "cc2", false},
                      EffectCase{"UI_Game.addScreenEfx", J::array(), "efx_screen",
                                 &UI_Game::game_layer, "efx", true},
                      EffectCase{"UI_Game.addEfx_relive", J::array(), "efx_relive",
                                 &UI_Game::game_layer, "relive", true}));

class FlightEffectHitFrame : public QuietFlightTest, public ::testing::WithParamInterface<float> {
  protected:
    void hit() {
        game().hit_kuang->setShown(true);
        game().hit_kuang->get<HitKuang>()->show();
    }
    void realSeconds(double s) {
        for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) eng().frame(1.0 / 60);
    }
};

// The frame counts real time, frozen game or not.
TEST_P(FlightEffectHitFrame, TwoHitsApartKeepTheFrameUntilAfterTheSecond) {
    startQuietFlight();
    eng().time.time_scale = GetParam();
    hit();
    realSeconds(0.1);
    hit();
    realSeconds(0.25);
    EXPECT_TRUE(game().hit_kuang->shown());
    realSeconds(0.1);
    EXPECT_FALSE(game().hit_kuang->shown());
}

INSTANTIATE_TEST_SUITE_P(FlightExtras, FlightEffectHitFrame, ::testing::Values(1.f, 0.f));

}  // namespace

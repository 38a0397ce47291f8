#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/app.hpp"
#include "game/flight/map_bg.hpp"
#include "quiet_flight_fixture.hpp"

namespace {

class FlightMap : public QuietFlightTest {
  protected:
    Node& strip() { return *eng().scene.root().find("map_layer/map_strip"); }
    Node& layer() { return *eng().scene.root().find("map_layer"); }
    // Whether the tiles together cover the whole screen height.
    bool screenCovered() {
        std::vector<std::pair<float, float>> spans;
        for (Node* t : strip().get<MapBg>()->map_bg) {
            float y = strip().pos.y + t->pos.y;
            spans.push_back({y - MapBg::TILE_HEIGHT / 2, y + MapBg::TILE_HEIGHT / 2});
        }
        std::sort(spans.begin(), spans.end());
        float reach = -DESIGN_H / 2;
        for (auto [lo, hi] : spans)
            if (lo <= reach) reach = std::max(reach, hi);
        return reach >= DESIGN_H / 2;
    }
};

TEST_F(FlightMap, FlightExtrasMapTilesLeapfrogInOrderAndKeepTheScreenCovered) {
    toMenu();
    App::map_move_speed = 15;
    auto& tiles = strip().get<MapBg>()->map_bg;
    std::vector<int> order;
    for (int s = 0; s < 700; ++s) {
        std::vector<float> before;
        for (Node* t : tiles) before.push_back(t->pos.y);
        steps(1);
        for (int i = 0; i < MapBg::TILE_NUM; ++i) {
            if (tiles[i]->pos.y <= before[i]) continue;
            order.push_back(i);
            EXPECT_FLOAT_EQ(tiles[i]->pos.y, tiles[(i + 3) % 4]->pos.y + MapBg::TILE_HEIGHT);
        }
        ASSERT_TRUE(screenCovered()) << "step " << s;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(FlightMap, FlightExtrasMapScrollsAtTheMapSpeedOnEveryScreen) {
    toMenu();
    float y = strip().pos.y;
    steps(10);
    EXPECT_NEAR(strip().pos.y, y - 10 * App::map_move_speed, 1e-3);
    startQuietFlight();
    App::map_move_speed = 15;
    y = strip().pos.y;
    steps(1);
    EXPECT_NEAR(strip().pos.y, y - 15, 1e-3);
}

TEST_F(FlightMap, FlightExtrasMapShakesFromTheFirstCountdownFrame) {
    toMenu();
    UI_Game::dead_state = 1;
    eng().time.time_scale = 0;
    std::vector<float> xs;
    for (int f = 0; f < 6; ++f) {
        eng().frame(1.0 / 60);
        xs.push_back(layer().pos.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{-3, 3, 3, -3, -3, 3}));
    UI_Game::dead_state = 2;
    eng().frame(1.0 / 60);
    EXPECT_EQ(layer().pos.x, 0);
}

}  // namespace

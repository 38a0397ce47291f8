#include "flight_fixture.hpp"
#include "game/flight/boss_hud.hpp"
#include "game/flight/sp_enemy.hpp"

// The bar follows the boss sent first while it flies, then the next one, and goes when none
// is left; a hidden boss is not on the field for it.
TEST_F(FlightTest, BossBarFollowsTheOldestBossStillFlying) {
    startFlight();
    UI_Game::no_enemy_time = 0;
    BossHud& hud = *App::share()->ui_game->find("boss_hud")->get<BossHud>();
    auto spawn = [&] {
        eng().dispatch([&] { game().addEnemy23(); });
        return game().enemy_layer->liveChildren().back()->get<SpEnemy>();
    };
    auto frame = [&] { eng().dispatch([&] { hud.frameTick(); }); };
    SpEnemy* first = spawn();
    SpEnemy* second = spawn();
    first->enemy_hp = first->enemy_max_hp / 2;
    second->enemy_hp = second->enemy_max_hp / 4;
    frame();
    EXPECT_TRUE(hud.gauge->shown());
    EXPECT_FLOAT_EQ(hud.fill->image->fill, 0.5f);
    first->node().setShown(false);
    frame();
    EXPECT_FLOAT_EQ(hud.fill->image->fill, 0.25f);
    first->node().setShown(true);
    frame();
    EXPECT_FLOAT_EQ(hud.fill->image->fill, 0.5f);
    eng().scene.destroy(first->node());
    frame();
    EXPECT_FLOAT_EQ(hud.fill->image->fill, 0.25f);
    eng().scene.destroy(second->node());
    frame();
    EXPECT_FALSE(hud.gauge->shown());
}

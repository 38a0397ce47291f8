#include <cmath>

#include "flight_fixture.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/bullet_role.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_role.hpp"

namespace {

std::vector<int> waveKindsAt(UI_Game& g, int distance) {
    UI_Game::role_move_distance = distance;
    UI_Game::no_enemy_time = 0;
    g.clearScreen();
    Engine::get().scene.flushDestroyed();
    g.addEnemy();
    std::vector<int> kinds(5, -1);
    for (Node* n : g.enemy_layer->liveChildren()) {
        int slot = static_cast<int>(std::lround((n->pos.x + 256) / 128));
        kinds[slot] = n->get<SpEnemy>()->enemy_index;
    }
    return kinds;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

struct WaveCase {
    int distance;
    std::vector<int> kinds;  // sorted
};

class FlightWaves : public FlightTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(FlightWaves, KindsFollowTheDistanceBand) {
    startFlight();
    eng().dispatch(
        [&] { EXPECT_EQ(sorted(waveKindsAt(game(), GetParam().distance)), GetParam().kinds); });
}

INSTANTIATE_TEST_SUITE_P(
    FlightCombat, FlightWaves,
    ::testing::Values(WaveCase{499, {0, 0, 0, 0, 0}}, WaveCase{500, {0, 0, 0, 0, 1}},
                      WaveCase{2000, {0, 2, 2, 2, 2}}, WaveCase{2250, {0, 2, 2, 2, 3}},
                      WaveCase{2750, {0, 2, 3, 3, 3}}, WaveCase{3250, {0, 3, 3, 3, 4}},
                      WaveCase{9250, {0, 9, 9, 9, 9}}));

TEST_F(FlightTest, FlightCombatForcedLeaderAndBoxSlots) {
    startFlight();
    eng().dispatch([&] {
        UI_Game::is_enemy_alive20 = UI_Game::is_enemy_alive21 = 1;
        std::vector<int> kinds = waveKindsAt(game(), 100);
        EXPECT_EQ(kinds[0], 20);
        EXPECT_EQ(kinds[1], 21);
        EXPECT_EQ(UI_Game::is_enemy_alive20 + UI_Game::is_enemy_alive21, 0);
    });
}

TEST_F(FlightTest, FlightCombatLeaderTakesItsWaveButNotOthers) {
    startFlight();
    eng().dispatch([&] {
        UI_Game::is_enemy_alive20 = 1;
        waveKindsAt(game(), 100);
        game().addEnemy22();
        game().addEnemy();
    });
    std::vector<SpEnemy*> all;
    for (Node* n : game().enemy_layer->liveChildren()) all.push_back(n->get<SpEnemy>());
    for (SpEnemy* e : all)
        if (e->enemy_index == 20) e->enemy_hp = 0;
    tick();
    eng().dispatch([&] {
        for (SpEnemy* e : all) e->fixedTick();
    });
    for (SpEnemy* e : all) {
        bool first_wave = e->enemy_bo_index == 1;
        EXPECT_EQ(e->enemy_hp <= 0, first_wave) << "kind " << e->enemy_index;
    }
}

struct DamageCase {
    float enemy_y;
    int pilot_atk;
    int level;
    int hp_after;  // from 100
};

class FlightBulletDamage : public FlightTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FlightBulletDamage, CarriesThePilotBonusAndNeedsTheEnemyOnTheField) {
    startFlight();
    const DamageCase& c = GetParam();
    App::jsy_add_fly_atk = c.pilot_atk;
    Node* enemy = eng().scene.instantiate("pre/sp_enemy", *game().enemy_layer, {0, c.enemy_y, 0});
    Node* bullet = eng().scene.instantiate("pre/b1_1", *game().bullet_layer_role, {0, 0, 0});
    SpEnemy* e = enemy->get<SpEnemy>();
    eng().dispatch([&] {
        e->born_y = c.enemy_y;
        e->init(0);
        e->enemy_hp = e->enemy_max_hp = 100;
        bullet->get<BulletRole>()->init(0, c.level);
        e->onTrigger(*bullet);
    });
    EXPECT_EQ(e->enemy_hp, c.hp_after);
    EXPECT_FALSE(bullet->alive());
}

INSTANTIATE_TEST_SUITE_P(FlightCombat, FlightBulletDamage,
                         ::testing::Values(DamageCase{500, 0, 2, 97}, DamageCase{500, 50, 2, 96},
                                           DamageCase{550, 50, 9, 85},
                                           DamageCase{551, 50, 9, 100}));

struct ContactCase {
    const char* name;
    bool sprint, announced, blinking, shield;
    bool enemy_dies;
    int hp_lost;
    bool blink_starts;
};

class FlightEnemyContact : public FlightTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(FlightEnemyContact, RammingAnEnemyFollowsThePlanesState) {
    startFlight();
    const ContactCase& c = GetParam();
    SpRole* role = game().sp_role->get<SpRole>();
    UI_Game::super_state = c.sprint;
    UI_Game::before_super = c.announced;
    UI_Game::role_is_invincible = c.shield;
    role->in_hit_ing = c.blinking;
    Node* enemy = eng().scene.instantiate("pre/sp_enemy", *game().enemy_layer, {0, 0, 0});
    SpEnemy* e = enemy->get<SpEnemy>();
    int hp = UI_Game::role_hp;
    eng().dispatch([&] {
        e->init(0);
        role->onTrigger(*enemy);
    });
    EXPECT_EQ(e->enemy_hp == 0, c.enemy_dies);
    EXPECT_EQ(hp - UI_Game::role_hp, c.hp_lost);
    EXPECT_EQ(role->in_hit_ing, c.blinking || c.blink_starts);
}

INSTANTIATE_TEST_SUITE_P(
    FlightCombat, FlightEnemyContact,
    ::testing::Values(ContactCase{"plain", false, false, false, false, true, 1, true},
                      ContactCase{"sprint", true, false, false, false, true, 0, false},
                      ContactCase{"announced", false, true, false, false, false, 0, false},
                      ContactCase{"blink", false, false, true, false, false, 0, false},
                      ContactCase{"shield", false, false, false, true, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlightTest, FlightCombatBulletDuringTheBlinkFliesOn) {
    startFlight();
    SpRole* role = game().sp_role->get<SpRole>();
    role->in_hit_ing = true;
    Node* b = eng().scene.instantiate("pre/enemy_b14", *game().bullet_layer_enemy, {0, 0, 0});
    int hp = UI_Game::role_hp;
    eng().dispatch([&] {
        b->get<BulletEnemy>()->init();
        role->onTrigger(*b);
    });
    EXPECT_TRUE(b->alive());
    EXPECT_EQ(UI_Game::role_hp, hp);
    role->in_hit_ing = false;
    eng().dispatch([&] { role->onTrigger(*b); });
    EXPECT_FALSE(b->alive());
    EXPECT_EQ(UI_Game::role_hp, hp - 1);
}

TEST_F(FlightTest, FlightCombatMeteorOnThePlaneEndsTheStrike) {
    startFlight();
    UI_Game::ys_state = true;
    UI_Game::super_state = true;
    Node& meteor = game().yunshi_layer->addChild("meteor");
    meteor.tag = "yunshi";
    eng().dispatch([&] { game().sp_role->get<SpRole>()->onTrigger(meteor); });
    EXPECT_FALSE(UI_Game::ys_state);
    EXPECT_FALSE(meteor.alive());
}

struct FireCase {
    int plane;
    bool double_fire, rampage;
    size_t bullets;
};

class FlightFirePatterns : public FlightTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FlightFirePatterns, VolleySizeByPlaneAndPowerUp) {
    startFlight();
    const FireCase& c = GetParam();
    game().bullet_type = c.plane;
    UI_Game::double_bullet = c.double_fire;
    UI_Game::baozou_bullet = c.rampage;
    game().counter_shoot = 100;
    eng().dispatch([&] { game().dealPlaneShoot(); });
    EXPECT_EQ(game().bullet_layer_role->liveChildren().size(), c.bullets);
}

INSTANTIATE_TEST_SUITE_P(FlightCombat, FlightFirePatterns,
                         ::testing::Values(FireCase{0, false, false, 1},
                                           FireCase{1, true, false, 2},
                                           FireCase{4, false, false, 2},
                                           FireCase{4, true, false, 3},
                                           FireCase{4, true, true, 4}));

TEST_F(FlightTest, FlightCombatPlaneTwoDoubleFireHitsHarder) {
    useFixtureTables();
    startFlight();
    for (bool on : {false, true}) {
        UI_Game::double_bullet = on;
        Node* b = eng().scene.instantiate("pre/b3_1", *game().bullet_layer_role, {0, 0, 0});
        BulletRole* br = b->get<BulletRole>();
        eng().dispatch([&] { br->init(App::PLANE2, 4); });
        EXPECT_EQ(br->del_hp, on ? 17 + 5 : 5);  // the fixture's bonus, 17
    }
}

struct AimCase {
    float px, py;
    float x0, y0;  // the first bullet's target
};

class FlightBossAim : public FlightTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(FlightBossAim, VolleyTargetsOnTheCircleAroundTheOrigin) {
    startFlight();
    const AimCase& c = GetParam();
    game().sp_role->pos = {c.px, c.py, 0};
    Node& boss = game().enemy_layer->addChild("boss");
    boss.pos = {0, 440, 0};
    eng().dispatch([&] { game().addEnemyBullet(1, boss); });
    auto bullets = game().bullet_layer_enemy->liveChildren();
    ASSERT_EQ(bullets.size(), 2u);
    eng().tweens.update(2.5f);
    EXPECT_NEAR(bullets[0]->pos.x, c.x0, 0.5f);
    EXPECT_NEAR(bullets[0]->pos.y, c.y0, 0.5f);
    EXPECT_NEAR(bullets[1]->pos.x - bullets[0]->pos.x, 80, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FlightCombat, FlightBossAim,
                         ::testing::Values(AimCase{0, -400, -40, -1200},
                                           AimCase{400, 0, 1200 * std::sin(std::atan(1.f)) - 40,
                                                   -1200 * std::cos(std::atan(1.f))},
                                           AimCase{100, 400, 1200 - 40, 0},
                                           AimCase{100, 600, 1200 * std::sin(std::atan(-0.5f)) - 40,
                                                   -1200 * std::cos(std::atan(-0.5f))}));

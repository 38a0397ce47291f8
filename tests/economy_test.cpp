#include <climits>
#include <map>

#include "game_fixture.hpp"

using nlohmann::json;

class EconomyTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
};

// The lookups on the fixture tables, where each cell they read holds a value of its own.
class EconomyLookupTest : public GameTest {
  protected:
    void SetUp() override {
        useFixtureTables();
        toMenu();
    }
};

TEST_F(EconomyTest, AddMoneyChangesTheRightBalanceAndSavesIt) {
    call("App.addMoney", {0, -500});
    call("App.addMoney", {1, 30});
    call("App.addMoney", {2, 100});
    auto prefs = sim({{"op", "prefs"}})["prefs"];
    EXPECT_EQ(get("App.total_gold"), 1500);
    EXPECT_EQ(prefs["total_gold"], 1500);
    EXPECT_EQ(get("App.total_diamond"), 50);
    EXPECT_EQ(prefs["total_diamond"], 50);
}

TEST_F(EconomyTest, GainsSaturateInsteadOfWrappingNegative) {
    sim({{"op", "set"}, {"field", "App.total_gold"}, {"value", INT_MAX - 10}});
    call("App.addMoney", {0, 1000});
    EXPECT_EQ(get("App.total_gold"), INT_MAX);
    call("App.addItem", {1, INT_MAX});
    call("App.addItem", {1, 5});
    EXPECT_EQ(get("App.item_has_num")[1], INT_MAX);
    call("App.addMoney", {0, -100});
    EXPECT_EQ(get("App.total_gold"), INT_MAX - 100);
}

TEST_F(EconomyLookupTest, PlaneLookups) {
    EXPECT_EQ(call("App.getPlaneNum")["result"], 1);
    sim({{"op", "set"}, {"field", "App.plane_open"}, {"value", {1, 0, 1, 0, 1}}});
    EXPECT_EQ(call("App.getPlaneNum")["result"], 3);
    EXPECT_EQ(call("App.getPlaneData", {2, 3})["result"], 63);  // plane 2's level cap
    // Plane 0 has no skill ("x"); plane 4 has skills 4 and 5.
    EXPECT_EQ(call("App.getPlaneStr_name", {0})["result"], "无");
    EXPECT_EQ(call("App.getPlaneStr_name", {4})["result"], "技四 技五 ");
}

TEST_F(EconomyTest, BulletImageChangesEveryTenDisplayedLevels) {
    std::map<int, std::string> cases = {{0, "5_1"},   {8, "5_1"},   {9, "5_10"},
                                        {18, "5_10"}, {19, "5_20"}, {79, "5_80"}};
    for (auto [stored, suffix] : cases) {
        App::plane_level[4] = stored;
        EXPECT_EQ(App::getPlaneBulletImage(4), suffix) << stored;
    }
}

TEST_F(EconomyTest, SoulsNeededByStar) {
    EXPECT_EQ(App::getJsyNeedSoul(0, 0), 20);
    EXPECT_EQ(App::getJsyNeedSoul(14, 0), 200);
    EXPECT_EQ(App::getJsyNeedSoul(15, 0), 0);
    EXPECT_EQ(App::getJsyNeedSoul(3, 1), 0);
    int total = 0;
    for (int s = 1; s < 15; ++s) total += App::getJsyNeedSoul(s, 0);
    EXPECT_EQ(total, 1370);
}

// In the fixture, row r's template is "行r:/点" and its value at s stars 100 r + s: the value
// sits where the "/" was, and the line shows the value of one star more than asked.
TEST_F(EconomyLookupTest, SkillLinesJoinTwoValuesForPilotOneFromItsEleventhStar) {
    EXPECT_EQ(App::getJsySkInfo(1, 0, 9), "行3:310点");
    EXPECT_EQ(App::getJsySkInfo(1, 0, 10), "行3:311点,行4:411点");
    EXPECT_EQ(App::getJsySkInfo(1, 1, 10), "行5:511点,行6:611点");
    EXPECT_EQ(App::getJsySkInfo(0, 1, 2), "行2:203点");
    EXPECT_EQ(App::getJsySkInfo(2, 0, 0), "行7:701点");
    EXPECT_EQ(App::getJsySkInfo(2, 0, -1), "行7:701点");
    EXPECT_EQ(App::getJsySkInfo(5, 0, 14), "行10:1015点");
}

TEST_F(EconomyLookupTest, PilotBonusesComeOnlyFromSeatedPilots) {
    // Sprint and bomb carry limits and powers, start and last sprint, gold, damage, cooldown.
    using Derived =
        std::tuple<std::array<int, 2>, std::array<int, 2>, std::array<int, 2>, int, int, int>;
    auto derived = [] {
        return Derived{App::daoju_max_num, App::daoju_power,     App::jsy_cc_num,
                       App::jsy_add_gold,  App::jsy_add_fly_atk, App::jsy_skill_time};
    };
    const Derived none{{3, 3}, {0, 0}, {0, 0}, 0, 0, 0};
    App::dealJsySkill();
    EXPECT_EQ(derived(), none);
    // Pilot p seated alone with p + 2 stars; the fixture's values are 100 x row + stars.
    App::jsy_star = {2, 3, 4, 5, 6, 7};
    const Derived seated[] = {
        {{3, 3}, {0, 0}, {102, 202}, 0, 0, 0}, {{303, 503}, {403, 603}, {0, 0}, 0, 0, 0},
        {{3, 3}, {0, 0}, {0, 0}, 704, 0, 0},   none,
        {{3, 3}, {0, 0}, {0, 0}, 0, 906, 0},   {{3, 3}, {0, 0}, {0, 0}, 0, 0, 1007},
    };
    for (int pilot = 0; pilot < App::JSY_NUM; ++pilot) {
        App::jsy_fight = {0, 0, 0, 0, 0, 0};
        App::jsy_fight[pilot] = 1;
        App::dealJsySkill();
        EXPECT_EQ(derived(), seated[pilot]) << "pilot " << pilot;
    }
}

TEST_F(EconomyTest, ShuffleKeepsElementsAndDrawsByWeight) {
    EXPECT_TRUE(App::RandomSortList(std::vector<int>{}).empty());
    EXPECT_EQ(App::RandomSortList(std::vector<int>{7}), std::vector<int>{7});
    std::vector<int> weighted;
    for (int k = 0; k < 4; ++k)
        for (int w = 0; w < std::array<int, 4>{50, 30, 15, 5}[k]; ++w) weighted.push_back(k);
    std::array<int, 4> wins{};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++wins[App::RandomSortList(weighted).front()];
    EXPECT_NEAR(wins[0] / double(draws), 0.50, 0.02);
    EXPECT_NEAR(wins[1] / double(draws), 0.30, 0.02);
    EXPECT_NEAR(wins[2] / double(draws), 0.15, 0.015);
    EXPECT_NEAR(wins[3] / double(draws), 0.05, 0.01);
    auto shuffled = App::RandomSortList(weighted);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, weighted);
    // Quick successive shuffles do not repeat each other.
    std::vector<int> five{0, 1, 2, 3, 4};
    int same = 0;
    for (int i = 0; i < 50; ++i) same += App::RandomSortList(five) == App::RandomSortList(five);
    EXPECT_LT(same, 10);
}

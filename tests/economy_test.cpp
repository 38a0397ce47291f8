#include <climits>
#include <map>

#include "game_fixture.hpp"

using nlohmann::json;

class EconomyTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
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

TEST_F(EconomyTest, PlaneLookups) {
    EXPECT_EQ(call("App.getPlaneNum")["result"], 1);
    sim({{"op", "set"}, {"field", "App.plane_open"}, {"value", {1, 0, 1, 0, 1}}});
    EXPECT_EQ(call("App.getPlaneNum")["result"], 3);
    EXPECT_EQ(call("App.getPlaneData", {2, 3})["result"], App::plane_data.cellInt(3, 2));
    // Plane 0 has no skill: its cell is "x".
    ASSERT_EQ(App::plane_data.cell(11, 0), "x");
    EXPECT_EQ(call("App.getPlaneStr_name", {0})["result"], "无");
    std::string expected;
    for (int id : App::getPlaneSkill(4)) expected += App::skill_data.cell(1, id - 1) + " ";
    EXPECT_EQ(call("App.getPlaneStr_name", {4})["result"], expected);
    EXPECT_EQ(expected.back(), ' ');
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

TEST_F(EconomyTest, SkillLinesJoinTwoValuesForPilotOneFromItsEleventhStar) {
    std::string nine = App::getJsySkInfo(1, 0, 9);
    std::string ten = App::getJsySkInfo(1, 0, 10);
    EXPECT_EQ(nine.find(','), std::string::npos) << nine;
    EXPECT_NE(ten.find(','), std::string::npos) << ten;
    // The value sits where the template's "/" was.
    const std::string& tpl = App::jsy_skill_data.cell(7, 0);
    std::string line = App::getJsySkInfo(2, 0, 0);
    EXPECT_EQ(line, tpl.substr(0, tpl.find('/')) + App::jsy_skill_data.cell(7, 1) +
                        tpl.substr(tpl.find('/') + 1));
    EXPECT_EQ(App::getJsySkInfo(2, 0, -1), line);
}

TEST_F(EconomyTest, PilotBonusesComeOnlyFromSeatedPilots) {
    App::dealJsySkill();
    EXPECT_EQ(App::daoju_max_num, (std::array<int, 2>{3, 3}));
    EXPECT_EQ(App::daoju_power, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(App::jsy_cc_num, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(App::jsy_add_gold + App::jsy_add_fly_atk + App::jsy_skill_time, 0);
    App::jsy_star = {2, 3, 4, 5, 6, 7};
    auto v = [](int row, int star) { return App::jsy_skill_data.cellInt(row, star); };
    struct Case {
        int pilot;
        std::function<bool()> holds;
    };
    std::vector<Case> cases = {
        {0,
         [&] {
             return App::jsy_cc_num == std::array<int, 2>{v(1, 2), v(2, 2)};
         }},
        {1,
         [&] {
             return App::daoju_max_num == std::array<int, 2>{v(3, 3), v(5, 3)} &&
                    App::daoju_power == std::array<int, 2>{v(4, 3), v(6, 3)};
         }},
        {2, [&] { return App::jsy_add_gold == v(7, 4); }},
        {3, [&] { return App::jsy_add_gold + App::jsy_add_fly_atk + App::jsy_skill_time == 0; }},
        {4, [&] { return App::jsy_add_fly_atk == v(9, 6); }},
        {5, [&] { return App::jsy_skill_time == v(10, 7); }},
    };
    for (auto& c : cases) {
        App::jsy_fight = {0, 0, 0, 0, 0, 0};
        App::jsy_fight[c.pilot] = 1;
        App::dealJsySkill();
        EXPECT_TRUE(c.holds()) << "pilot " << c.pilot;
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

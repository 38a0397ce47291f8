#include "hangar_fixture.hpp"

// Plane 0 in the shipped table: level cap 40, attack 300 a level, level-up cost base 50 gold.
// Plane 1: price 20000 gold.

class HangarPlaneTest : public HangarFixture {
  protected:
    void SetUp() override { open(0); }
};

TEST_F(HangarPlaneTest, OpensOnTheFightingPlane) {
    call("UI_Plane.btnLR", {1});
    call("UI_Plane.btnBack");
    call("UI_Menu.btnPress", {0});
    EXPECT_EQ(get("App.select_index_plane"), 0);
    EXPECT_TRUE(visible("UI_Plane.btn_plane[0]/img_select"));
    EXPECT_TRUE(visible("UI_Plane.btn_plane[0]/img_fight"));
    EXPECT_FALSE(visible("UI_Plane.btn_plane[1]/img_select"));
    EXPECT_TRUE(visible("UI_Plane.btn_plane[1]/img_lock"));
    EXPECT_FALSE(visible("UI_Plane.btn_fight"));
}

TEST_F(HangarPlaneTest, ArrowsStopAtTheEnds) {
    struct Case {
        int plane, press, lands_on;
        bool left, right;
    };
    for (Case c :
         {Case{0, 0, 0, false, true}, Case{1, 0, 0, false, true}, Case{3, 1, 4, true, false},
          Case{4, 1, 4, true, false}, Case{2, 1, 3, true, true}}) {
        SCOPED_TRACE(c.plane);
        call("UI_Plane.btnPlane", {c.plane});
        call("UI_Plane.btnLR", {c.press});
        EXPECT_EQ(get("App.select_index_plane"), c.lands_on);
        EXPECT_EQ(visible("UI_Plane.btn_left"), c.left);
        EXPECT_EQ(visible("UI_Plane.btn_right"), c.right);
    }
}

TEST_F(HangarPlaneTest, BuyingNeedsTheWholePrice) {
    struct Case {
        int gold;
        bool bought;
    };
    for (Case c : {Case{20000, true}, Case{19999, false}}) {
        SCOPED_TRACE(c.gold);
        set("App.plane_open", {1, 0, 0, 0, 0});
        set("App.total_gold", c.gold);
        call("App.btnTS_close");
        call("UI_Plane.btnPlane", {1});
        EXPECT_TRUE(visible("UI_Plane.btn_buy"));
        EXPECT_EQ(text("UI_Plane.img_money/txt_need"), "20000");
        call("UI_Plane.btnBuy");
        EXPECT_EQ(get("App.plane_open")[1], c.bought ? 1 : 0);
        EXPECT_EQ(get("App.total_gold"), c.bought ? 0 : c.gold);
        EXPECT_EQ(visible("App.ui_gold"), !c.bought);
        EXPECT_EQ(visible("UI_Plane.btn_buy"), !c.bought);
        if (c.bought) {
            EXPECT_EQ(prefs()["plane_open1"], 1);
        }
        EXPECT_EQ(get("App.plane_index"), 0);
        call("UI_Gold.btnClose");
    }
}

TEST_F(HangarPlaneTest, LockedPlaneShowsItsBestAttack) {
    call("UI_Plane.btnPlane", {1});
    EXPECT_EQ(text("UI_Plane.txt_value[0]"), "20000");
    EXPECT_EQ(node("UI_Plane.txt_value[0]")["x"], -10);
    EXPECT_TRUE(visible("UI_Plane.img_lv_max"));
    EXPECT_FALSE(visible("UI_Plane.img_bullet"));
    EXPECT_EQ(text("UI_Plane.txt_atk"), "400");
    EXPECT_FLOAT_EQ(node("UI_Plane.img_atk1")["fill"].get<float>(), 400.f / 20000);
    EXPECT_FLOAT_EQ(node("UI_Plane.img_atk0")["scale"][0].get<float>(), 20000.f / 65000);
}

TEST_F(HangarPlaneTest, AttackBarsOfEveryLengthStartAtTheSameLeftEnd) {
    auto barRect = [this](const char* name) {
        nlohmann::json drawn = sim({{"op", "draw_list"}});
        for (const auto& item : drawn["items"])
            if (item["path"].get<std::string>().ends_with(name)) return item["rect"];
        ADD_FAILURE() << name << " is not drawn";
        return nlohmann::json::array({0, 0, 0, 0});
    };
    call("UI_Plane.btnPlane", {0});
    auto short_bar = barRect("/img_atk0");
    call("UI_Plane.btnPlane", {1});
    auto long_bar = barRect("/img_atk0");
    EXPECT_LT(short_bar[2].get<float>(), long_bar[2].get<float>());
    EXPECT_NEAR(short_bar[0].get<float>(), long_bar[0].get<float>(), 0.01);
    EXPECT_NEAR(barRect("/img_atk1")[0].get<float>(), long_bar[0].get<float>(), 0.01);
}

TEST_F(HangarPlaneTest, LevelCostGrowsWithTheLevel) {
    struct Case {
        int stored_level, cost;
    };
    for (Case c : {Case{0, 50}, Case{4, 250}, Case{38, 1950}}) {
        SCOPED_TRACE(c.stored_level);
        set("App.plane_level", {c.stored_level, 0, 0, 0, 0});
        set("App.total_gold", 5000);
        call("UI_Plane.dealPlane");
        EXPECT_EQ(text("UI_Plane.img_money/txt_need"), std::to_string(c.cost));
        EXPECT_EQ(sprite("UI_Plane.img_money"), "menu/gold_icon_shop");
        call("UI_Plane.btnUp", {0});
        EXPECT_EQ(get("App.total_gold"), 5000 - c.cost);
        EXPECT_EQ(get("App.plane_level")[0], c.stored_level + 1);
        EXPECT_EQ(prefs()["plane_level0"], c.stored_level + 1);
    }
}

TEST_F(HangarPlaneTest, CapHidesTheLevelButtonsAndSpendsNothing) {
    set("App.plane_level", {39, 0, 0, 0, 0});
    set("App.total_gold", 5000);
    call("UI_Plane.dealPlane");
    EXPECT_EQ(text("UI_Plane.img_name/txt_level"), "Lv. 40/40");
    EXPECT_TRUE(visible("UI_Plane.img_max"));
    for (auto* hidden : {"UI_Plane.btn_up", "UI_Plane.btn_up10", "UI_Plane.img_money"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    call("UI_Plane.makePlaneUP");
    EXPECT_EQ(get("App.plane_level")[0], 39);
    EXPECT_EQ(get("App.total_gold"), 5000);
}

TEST_F(HangarPlaneTest, PowerLineCarriesThePilotsBonus) {
    struct Case {
        int stored_level, bonus;
        const char* line;
    };
    for (Case c : {Case{3, 0, "战机战力 1200"}, Case{3, 15, "战机战力 1380 (+15%)"},
                   Case{0, 7, "战机战力 321 (+7%)"}}) {
        SCOPED_TRACE(c.line);
        set("App.plane_level", {c.stored_level, 0, 0, 0, 0});
        set("App.jsy_add_fly_atk", c.bonus);
        call("UI_Plane.dealInfo");
        EXPECT_EQ(text("UI_Plane.txt_value[1]"), c.line);
    }
    EXPECT_EQ(text("UI_Plane.txt_value[2]"), "僚机战力 0");
    EXPECT_EQ(text("UI_Plane.txt_value[3]"), "金币加成 0%");
}

TEST_F(HangarPlaneTest, FightingPlaneIsChosenAndSaved) {
    set("App.plane_open", {1, 1, 0, 0, 0});
    call("UI_Plane.btnPlane", {1});
    EXPECT_TRUE(visible("UI_Plane.btn_fight"));
    call("UI_Plane.btnFight");
    EXPECT_EQ(get("App.plane_index"), 1);
    EXPECT_EQ(prefs()["plane_index"], 1);
    EXPECT_FALSE(visible("UI_Plane.btn_fight"));
    EXPECT_TRUE(visible("UI_Plane.btn_plane[1]/img_fight"));
}

TEST_F(HangarPlaneTest, SkillsPanelListsThePlanesSkills) {
    struct Case {
        int plane;
        bool none;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{0, true, {}}, Case{4, false, {"天罚暴走:", "三向散射:"}}}) {
        SCOPED_TRACE(c.plane);
        call("UI_Plane.btnPlane", {c.plane});
        call("UI_Plane.btnInfo");
        EXPECT_EQ(visible("UI_Plane.info_layer/txt_no"), c.none);
        for (size_t i = 0; i < 4; ++i) {
            std::string path = "UI_Plane.info_layer/txt_skill" + std::to_string(i);
            ASSERT_EQ(visible(path), i < c.lines.size()) << path;
            if (i < c.lines.size()) {
                EXPECT_EQ(text(path), c.lines[i]);
            }
        }
        call("UI_Plane.btnInfo_close");
        EXPECT_FALSE(visible("UI_Plane.info_layer"));
    }
    EXPECT_EQ(text("UI_Plane.img_name/txt_skill1"), "天罚暴走 三向散射 ");
}

TEST_F(HangarPlaneTest, BadPlaneIndexIsRefused) {
    auto answer = session->handle({{"op", "call"}, {"target", "UI_Plane.btnPlane"}, {"args", {7}}});
    EXPECT_FALSE(answer["ok"]);
    EXPECT_EQ(get("App.select_index_plane"), 0);
}

struct BatchCase {
    int stored_level, gold, levels_after;
    bool shop_opens;
};

class HangarBatchTest : public HangarPlaneTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(HangarBatchTest, StopsAtTheCapOrWhenMoneyRunsOut) {
    BatchCase c = GetParam();
    set("App.plane_level", {c.stored_level, 0, 0, 0, 0});
    set("App.total_gold", c.gold);
    call("UI_Plane.dealPlane");
    call("UI_Plane.btnUp", {1});
    EXPECT_TRUE(visible("UI_Plane.uping"));
    seconds(1);
    EXPECT_EQ(get("App.plane_level")[0], c.levels_after);
    EXPECT_EQ(get("UI_Plane.up_state"), 0);
    EXPECT_FALSE(visible("UI_Plane.uping"));
    EXPECT_EQ(visible("App.ui_gold"), c.shop_opens);
}

INSTANTIATE_TEST_SUITE_P(
    Hangar, HangarBatchTest,
    ::testing::Values(BatchCase{0, 50 + 100 + 150 + 199, 3, true},  // three steps affordable
                      BatchCase{35, 100000, 39, false},             // four levels below the cap
                      BatchCase{0, 100000, 10, false}));            // ten attempts at most

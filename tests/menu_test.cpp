#include "automation/bindings.hpp"
#include "game/core/countdown_text.hpp"
#include "game_fixture.hpp"

using nlohmann::json;

class MenuTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
    json box() { return node("UI_Menu.btn_video_box"); }
    std::string boxText(const char* child) {
        return node(std::string("UI_Menu.btn_video_box/") + child)["text"];
    }
};

TEST_F(MenuTest, ButtonsOpenTheirScreensAndEveryOtherIndexShowsTheTip) {
    struct Case {
        int index;
        const char* opens;
        bool menu_stays;
    };
    for (Case c : {Case{0, "ui_plane", false}, Case{5, "ui_set", true}, Case{10, "ui_ready", false},
                   Case{12, "ui_jsy", false}, Case{1, "ui_achieve", true}, Case{2, "ui_mail", true},
                   Case{3, "ui_task", true}, Case{4, "ui_ts", true}, Case{7, "ui_ts", true}}) {
        call("App.initMenuEx");
        call("UI_Menu.btnPress", {c.index});
        auto shown = sim({{"op", "state"}})["shown"];
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.opens), shown.end()) << c.index;
        EXPECT_EQ(std::find(shown.begin(), shown.end(), "ui_menu") != shown.end(), c.menu_stays)
            << c.index;
        if (std::string(c.opens) == "ui_ts") {
            EXPECT_EQ(node("App.ui_ts/txt_info")["text"], "暂未开启，敬请期待！");
        }
        for (ScreenId screen :
             {ScreenId::ui_plane, ScreenId::ui_set, ScreenId::ui_ready, ScreenId::ui_jsy,
              ScreenId::ui_ts, ScreenId::ui_achieve, ScreenId::ui_mail, ScreenId::ui_task})
            App::screenNode(screen)->setShown(false);
    }
}

TEST_F(MenuTest, ReturningToTheMenuKeepsTheMusicAndSlowsTheMap) {
    call("UI_Menu.btnPress", {10});
    sim({{"op", "sounds"}});
    sim({{"op", "set"}, {"field", "App.map_move_speed"}, {"value", 7.0}});
    call("UI_Ready.btnBack");
    EXPECT_EQ(get("App.map_move_speed"), 1.0);
    EXPECT_TRUE(sim({{"op", "sounds"}})["sounds"].empty());
    EXPECT_EQ(node("UI_Menu.img_plane")["sprite"], "plane/role_big0_0");
}

TEST_F(MenuTest, FreeGoldCountsDownToTheDaysLimit) {
    EXPECT_EQ(boxText("txt_count"), "今日剩余: 30次");
    EXPECT_TRUE(box()["interactable"]);
    sim({{"op", "set"}, {"field", "App.free_gold_count1"}, {"value", 29}});
    seconds(0.05);
    EXPECT_EQ(boxText("txt_count"), "今日剩余: 1次");
    call("UI_Menu.makeFreeGold");  // the thirtieth
    seconds(0.05);
    EXPECT_EQ(boxText("txt_count"), "今日次数已用完");
    EXPECT_FALSE(box()["interactable"]);
    EXPECT_FALSE(node("UI_Menu.btn_video_box/txt_time")["shown"]);
    EXPECT_EQ(box()["sprite"], "menu/free_get_gold1");
}

TEST_F(MenuTest, CooldownShowsMinutesAndSecondsAndEndsAfterSixty) {
    call("UI_Menu.btnVideo");
    sim({{"op", "video"}, {"result", "finished"}});
    call("UI_FreeBox.btnGet");
    seconds(0.05);
    EXPECT_EQ(boxText("txt_time"), "倒计时 01:00");
    EXPECT_FALSE(box()["interactable"]);
    seconds(30);
    EXPECT_EQ(boxText("txt_time"), "倒计时 00:30");
    seconds(30.2);
    EXPECT_TRUE(box()["interactable"]);
    EXPECT_EQ(box()["sprite"], "menu/free_get_gold0");
    EXPECT_EQ(sim({{"op", "prefs"}})["prefs"]["free_gold_state1"], 0);
}

TEST_F(MenuTest, ClockSetBackRestartsTheCooldownInsteadOfStretchingIt) {
    call("UI_Menu.makeFreeGold");
    call("UI_FreeBox.btnGet");
    // 75 s left is shown as it is; a clock set back an hour would leave 3660 s: start again.
    sim({{"op", "set"},
         {"field", "App.free_gold_sys_time1"},
         {"value", call("App.getSysTime")["result"].get<long long>() + 15}});
    seconds(0.05);
    EXPECT_EQ(boxText("txt_time"), "倒计时 01:00");  // 75 > 60: restarted from now
    long long now = call("App.getSysTime")["result"];
    sim({{"op", "clock"}, {"advance", -3600}});
    seconds(0.05);
    EXPECT_EQ(boxText("txt_time"), "倒计时 01:00");
    EXPECT_EQ(std::stoll(sim({{"op", "prefs"}})["prefs"]["free_gold_sys_time1"].get<std::string>()),
              now - 3600);
}

TEST_F(MenuTest, ACooldownThatRanOutWhileClosedIsReadyAtTheNextLaunch) {
    call("UI_Menu.makeFreeGold");
    call("UI_FreeBox.btnGet");
    sim({{"op", "clock"}, {"advance", 120}});
    sim({{"op", "relaunch"}});
    toMenu();
    seconds(0.1);
    EXPECT_TRUE(box()["interactable"]);
    EXPECT_EQ(boxText("txt_count"), "今日剩余: 29次");
}

class CurrencyTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
};

TEST_F(CurrencyTest, GoldShopPaysWithDiamondsOrSendsToTheFreeDiamonds) {
    sim({{"op", "set"}, {"field", "App.total_diamond"}, {"value", 500}});
    call("App.makeMoney", {0});
    call("UI_Gold.btnPress", {2});
    EXPECT_EQ(get("App.total_diamond"), 0);
    EXPECT_EQ(get("App.total_gold"), 152000);
    EXPECT_EQ(node("App.ui_ts/txt_info")["text"], "获得 150000金币");
    EXPECT_TRUE(node("App.ui_gold")["shown"]);
    sim({{"op", "set"}, {"field", "App.total_diamond"}, {"value", 499}});
    call("UI_Gold.btnPress", {2});
    EXPECT_FALSE(node("App.ui_gold")["shown"]);
    EXPECT_TRUE(node("App.ui_diamond")["shown"]);
    EXPECT_EQ(get("App.total_diamond"), 499);
}

TEST_F(CurrencyTest, FreeDiamondTiersShowTheirWeightsAsPercent) {
    useFixtureTables();
    toMenu();
    call("App.makeMoney", {1});
    const char* shown[4][2] = {{"6", "45%"}, {"11", "35%"}, {"23", "14%"}, {"47", "6%"}};
    for (int t = 0; t < 4; ++t) {
        std::string tier = "UI_Diamond.img_diamond[" + std::to_string(t) + "]";
        EXPECT_EQ(node(tier + "/txt0")["text"], shown[t][0]);
        EXPECT_EQ(node(tier + "/txt1")["text"], shown[t][1]);
    }
    EXPECT_EQ(node("UI_Diamond.txt_count")["text"], "今日剩余: 10/10");
}

TEST_F(CurrencyTest, TheDaysFixedPrizeComesOnItsDrawOnly) {
    useFixtureTables();
    toMenu();
    // Draw numbers between 3 and 3: the third box of the day pays the fixed prize.
    setCell(App::all_data, cells::all::free_box_jackpot_draw_min, "3");
    setCell(App::all_data, cells::all::free_box_jackpot_draw_max, "3");
    // The fixture's prizes: 110 to 290 gold, and 1234 on the day's draw.
    int fixed = 1234, low = 110, high = 290;
    for (int draw = 1; draw <= 5; ++draw) {
        int before = get("App.total_gold");
        call("UI_Menu.makeFreeGold");
        int paid = get("App.total_gold").get<int>() - before;
        if (draw == 3) {
            EXPECT_EQ(paid, fixed);
            EXPECT_FALSE(node("UI_FreeBox.txt_today")["shown"]);
        } else {
            EXPECT_GE(paid, low);
            EXPECT_LE(paid, high);
            EXPECT_EQ(node("UI_FreeBox.txt_today")["text"], "今日第3次开奖");
            EXPECT_EQ(node("UI_FreeBox.txt_bihzong")["text"],
                      "必中 " + std::to_string(fixed) + " 金币");
        }
        EXPECT_EQ(node("UI_FreeBox.txt_count")["text"], "今日已开奖: " + std::to_string(draw));
    }
}

class SettingsTest : public GameTest {};

TEST_F(SettingsTest, ButtonsAndSpritesFollowTheSoundSetting) {
    struct Case {
        int stored;
        bool on;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        sim({{"op", "prefs_set"}, {"key", "is_sound"}, {"int", c.stored}});
        sim({{"op", "relaunch"}});
        sim({{"op", "sounds"}});
        toMenu();
        EXPECT_EQ(!sim({{"op", "sounds"}})["sounds"].empty(), c.on) << c.stored;
        call("UI_Menu.btnPress", {5});
        EXPECT_EQ(node("UI_Set.btn_on")["interactable"], !c.on);
        EXPECT_EQ(node("UI_Set.btn_off")["interactable"], c.on);
        EXPECT_EQ(node("UI_Set.btn_on/img")["sprite"], c.on ? "menu/set3" : "menu/set5");
        EXPECT_EQ(node("UI_Set.btn_off/img")["sprite"], c.on ? "menu/set6" : "menu/set4");
    }
}

TEST_F(SettingsTest, SwitchingSoundActsOnTheMenuMusicAndIsSaved) {
    toMenu();
    call("UI_Menu.btnPress", {5});
    sim({{"op", "sounds"}});
    call("UI_Set.btnSet", {2});
    EXPECT_EQ(sim({{"op", "sounds"}})["sounds"],
              json::parse(R"([{"source":"as_menu","op":"stop","category":"music","gain":1.0}])"));
    EXPECT_EQ(sim({{"op", "prefs"}})["prefs"]["is_sound"], 0);
    call("UI_Set.btnSet", {1});
    EXPECT_EQ(sim({{"op", "sounds"}})["sounds"],
              json::parse(R"([{"source":"as_menu","op":"play","category":"music","gain":1.0}])"));
    call("UI_Set.btnSet", {0});
    EXPECT_FALSE(node("App.ui_set")["shown"]);
    EXPECT_TRUE(node("App.ui_menu")["shown"]);
}

TEST(CountdownText, MinutesWithinTheHourAndSecondsInTwoDigits) {
    std::vector<std::pair<int, const char*>> cases = {{60, "倒计时 01:00"},   {75, "倒计时 01:15"},
                                                      {3725, "倒计时 02:05"}, {120, "倒计时 02:00"},
                                                      {5, "倒计时 00:05"},    {0, "倒计时 00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

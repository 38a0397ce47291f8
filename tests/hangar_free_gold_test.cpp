#include "hangar_fixture.hpp"

class HangarFreeGoldTest : public HangarFixture {
  protected:
    void SetUp() override { open(0); }
    std::string countdown() {
        call("UI_Plane.refrushFreeGold");
        auto t = node("UI_Plane.btn_video_free/txt_time");
        return t["visible"] ? t["text"].get<std::string>() : "";
    }
};

TEST_F(HangarFreeGoldTest, AmountGrowsWithTheBestLevel) {
    struct Case {
        int best_level, gold;
    };
    // Up to the top level a plane can hold (plane 4's 80).
    for (Case c : {Case{0, 1000}, Case{9, 1500}, Case{18, 1500}, Case{19, 2000}, Case{78, 4500},
                   Case{79, 5000}}) {
        SCOPED_TRACE(c.best_level);
        set("App.plane_level", {0, 0, 0, 0, c.best_level});
        set("App.total_gold", 0);
        call("UI_Plane.makeFreeGold");
        EXPECT_EQ(get("App.total_gold"), c.gold);
        EXPECT_EQ(text("App.ui_ts/txt_info"), "获得 " + std::to_string(c.gold) + "金币");
    }
}

TEST_F(HangarFreeGoldTest, WatchedVideoPaysAndStartsTheCooldown) {
    int before = get("App.total_gold");
    call("UI_Plane.btnVideo");
    sim({{"op", "video"}, {"result", "finished"}});
    EXPECT_EQ(get("App.total_gold"), before + 1000);
    EXPECT_EQ(get("App.free_gold_state0"), 1);
    EXPECT_EQ(prefs()["free_gold_count0"], 1);
    std::string now = std::to_string(call("App.getSysTime")["result"].get<int64_t>());
    EXPECT_EQ(prefs()["free_gold_sys_time0"], now);
    EXPECT_EQ(text("UI_Plane.txt_gold"), std::to_string(before + 1000));
    seconds(1.1);
    EXPECT_EQ(text("UI_Plane.btn_video_free/txt_num"), "9");
    call("UI_Plane.btnVideo");
    EXPECT_EQ(text("App.ui_ts/txt_info"), "冷却中，倒计时结束后可获得。");
}

TEST_F(HangarFreeGoldTest, CountdownReadsMinutesAndSeconds) {
    call("UI_Plane.makeFreeGold");
    struct Case {
        long long advance;
        const char* shown;
    };
    // Each case moves the clock on from the one before.
    for (Case c : {Case{0, "倒计时 02:00"}, Case{45, "倒计时 01:15"}, Case{70, "倒计时 00:05"},
                   Case{5, ""}}) {
        SCOPED_TRACE(c.shown);
        advanceClock(c.advance);
        EXPECT_EQ(countdown(), c.shown);
    }
    EXPECT_EQ(get("App.free_gold_state0"), 0);
    EXPECT_EQ(prefs()["free_gold_state0"], 0);
    call("UI_Plane.btnVideo");
    EXPECT_EQ(get("App.video_index"), 1);
}

TEST_F(HangarFreeGoldTest, ClockSetBackRestartsTheCooldown) {
    call("UI_Plane.makeFreeGold");
    advanceClock(-3600);
    EXPECT_EQ(countdown(), "倒计时 02:00");
    std::string now = std::to_string(call("App.getSysTime")["result"].get<int64_t>());
    EXPECT_EQ(prefs()["free_gold_sys_time0"], now);
    advanceClock(120);
    EXPECT_EQ(countdown(), "");
}

// A saved start time more than 32 bits of seconds away must neither wrap into a short countdown
// nor leave the offer cooling down for ever.
TEST_F(HangarFreeGoldTest, StartTimeFarFromNowRestartsOrEndsTheCooldown) {
    struct Case {
        int64_t offset;
        const char* shown;
    };
    for (Case c :
         {Case{(int64_t{1} << 32) - 100, "倒计时 02:00"}, Case{-(int64_t{1} << 32) + 50, ""}}) {
        call("UI_Plane.makeFreeGold");
        int64_t now = call("App.getSysTime")["result"].get<int64_t>();
        set("App.free_gold_sys_time0", now + c.offset);
        EXPECT_EQ(countdown(), c.shown) << c.offset;
        EXPECT_EQ(get("App.free_gold_state0"), c.shown[0] ? 1 : 0) << c.offset;
        set("App.free_gold_state0", 0);
    }
}

TEST_F(HangarFreeGoldTest, TenthRewardHidesTheButtonUntilTheNextDay) {
    set("App.free_gold_count0", 9);
    call("UI_Plane.refrushFreeGold");
    EXPECT_EQ(text("UI_Plane.btn_video_free/txt_num"), "1");
    call("UI_Plane.makeFreeGold");
    call("UI_Plane.refrushFreeGold");
    EXPECT_FALSE(visible("UI_Plane.btn_video_free"));
    advanceClock(24 * 3600);
    sim({{"op", "relaunch"}});
    open(0);
    EXPECT_TRUE(visible("UI_Plane.btn_video_free"));
    EXPECT_EQ(text("UI_Plane.btn_video_free/txt_num"), "10");
}

#include <algorithm>

#include "game_fixture.hpp"

using nlohmann::json;

class VideoTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
};

TEST_F(VideoTest, WithTheHostUnreachableTheAdsFallbackPaysTheMenuFreeGold) {
    int gold = get("App.total_gold");
    call("UI_Menu.btnVideo");
    EXPECT_EQ(get("App.video_index"), 0);
    sim({{"op", "video"}, {"result", "finished"}});
    EXPECT_EQ(get("App.free_gold_state1"), 1);
    EXPECT_TRUE(node("App.ui_free_box")["shown"]);
    EXPECT_GT(get("App.total_gold").get<int>(), gold);
    EXPECT_EQ(sim({{"op", "log"}})["lines"].back(), "Finished");
}

TEST_F(VideoTest, SkippedOrFailedVideosPayNothing) {
    expectLog("The ad did not finish due to an error.");
    for (const char* result : {"skipped", "failed"}) {
        call("UI_Diamond.btnFree");
        sim({{"op", "video"}, {"result", result}});
    }
    EXPECT_EQ(get("App.total_diamond"), 20);
    EXPECT_EQ(get("App.free_diamond_count"), 0);
    auto lines = sim({{"op", "log"}})["lines"];
    EXPECT_EQ(lines[lines.size() - 2], "Skipped");
    EXPECT_EQ(lines.back(), "The ad did not finish due to an error.");
}

TEST_F(VideoTest, LogLinesNotYetTakenOutliveARelaunch) {
    expectLog("The ad did not finish due to an error.");
    call("UI_Diamond.btnFree");
    sim({{"op", "video"}, {"result", "failed"}});
    sim({{"op", "relaunch"}});
    auto lines = sim({{"op", "log"}})["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The ad did not finish due to an error."),
              lines.end())
        << lines.dump();
}

TEST_F(VideoTest, AdsNotReadyShowsNothing) {
    sim({{"op", "ads"}, {"ready", false}});
    call("UI_Menu.btnVideo");
    EXPECT_FALSE(session->handle(json{{"op", "video"}, {"result", "finished"}})["ok"]);
}

TEST_F(VideoTest, TheLaterRequestWinsAndAReachableHostPaysThroughItsCallback) {
    sim({{"op", "host"}, {"available", true}});
    call("App.ShowRewardVideo", {2});
    call("UI_Diamond.btnFree");
    // With the host reachable, the ads SDK is not asked.
    EXPECT_FALSE(session->handle(json{{"op", "video"}, {"result", "finished"}})["ok"]);
    sim({{"op", "host_success"}});
    EXPECT_EQ(get("App.free_diamond_count"), 1);
    EXPECT_GT(get("App.total_diamond").get<int>(), 20);
}

TEST_F(VideoTest, FreeDiamondsStopAfterTenADay) {
    sim({{"op", "set"}, {"field", "App.free_diamond_count"}, {"value", 9}});
    call("UI_Diamond.getFreeDiamond");
    EXPECT_FALSE(node("UI_Diamond.btn_free")["shown"]);
    EXPECT_EQ(node("UI_Diamond.txt_count")["text"], "今日次数已用完");
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_ads.hpp"

namespace {

// Writes down every notification as "event:placement[:result]".
struct Journal : AdsListener {
    std::vector<std::string> lines;
    void onAdsStart(const std::string& placement) override {
        lines.push_back("start:" + placement);
    }
    void onAdsFinish(const std::string& placement, AdResult result) override {
        static const char* names[] = {"failed", "skipped", "finished"};
        lines.push_back("finish:" + placement + ":" + names[static_cast<int>(result)]);
    }
};

struct LocalAdsTest : ::testing::Test {
    LocalAdsTest() { ads.initialize("game", &journal); }
    Journal journal;
    LocalAds ads;
};

}  // namespace

TEST_F(LocalAdsTest, CountsDownInRealTimeAndFinishesOnceAtZero) {
    EXPECT_TRUE(ads.isReady());
    ads.show("rewardedVideo");
    EXPECT_TRUE(ads.showing());
    ads.update(LocalAds::VIDEO_SECONDS - 1);
    EXPECT_TRUE(ads.showing());
    EXPECT_NEAR(ads.remaining(), 1.0, 1e-9);
    EXPECT_NEAR(ads.elapsed(), LocalAds::VIDEO_SECONDS - 1, 1e-9);
    ads.update(1);
    EXPECT_FALSE(ads.showing());
    ads.update(10);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"start:rewardedVideo", "finish:rewardedVideo:finished"}));
}

TEST_F(LocalAdsTest, EndingEarlyReportsItsResultAndStopsTheCountdown) {
    struct Case {
        const char* name;
        void (*end)(LocalAds&);
        const char* result;
    };
    const Case cases[] = {
        {"skip button", [](LocalAds& a) { a.skip(); }, "skipped"},
        {"automation skipped", [](LocalAds& a) { a.finish(AdResult::Skipped); }, "skipped"},
        {"automation failed", [](LocalAds& a) { a.finish(AdResult::Failed); }, "failed"},
        {"automation finished", [](LocalAds& a) { a.finish(AdResult::Finished); }, "finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        ads.show("p");
        ads.update(1);
        c.end(ads);
        EXPECT_FALSE(ads.showing());
        ads.update(LocalAds::VIDEO_SECONDS);
        EXPECT_EQ(journal.lines,
                  (std::vector<std::string>{"start:p", std::string("finish:p:") + c.result}));
    }
}

TEST_F(LocalAdsTest, NothingShowingMeansNothingToEnd) {
    ads.skip();
    EXPECT_FALSE(ads.finish(AdResult::Finished));
    ads.update(LocalAds::VIDEO_SECONDS * 2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(LocalAdsTest, SecondPlacementWhileOneShowsFailsAndTheFirstGoesOn) {
    ads.show("first");
    ads.update(2);
    ads.show("second");
    EXPECT_EQ(ads.pending(), "first");
    ads.update(LocalAds::VIDEO_SECONDS);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:first", "finish:second:failed",
                                                       "finish:first:finished"}));
}

TEST_F(LocalAdsTest, WorksWithoutAListener) {
    LocalAds bare;
    bare.show("p");
    bare.update(LocalAds::VIDEO_SECONDS);
    EXPECT_FALSE(bare.showing());
}

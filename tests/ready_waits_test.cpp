#include <gtest/gtest.h>

#include "art_arriving_fixture.hpp"

// In the browser the flights' art arrives behind the menu: a flight asked for sooner waits on
// the ready screen with a line saying how far the art has come, and starts the moment it is in.
class ReadyWaitsTest : public ArtArrivingTest {
  protected:
    void SetUp() override {
        ArtArrivingTest::SetUp();
        call("UI_Menu.btnPress", {10});
    }
    nlohmann::json line() { return node("App.ui_ready/txt_arriving"); }
};

TEST_F(ReadyWaitsTest, AFlightWaitsForItsArtWithALineAndStartsOnceItIsIn) {
    call("UI_Ready.btnFight");
    seconds(0.2);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_ready"}));
    EXPECT_TRUE(line()["visible"].get<bool>());
    EXPECT_NE(line()["text"].get<std::string>().find("40%"), std::string::npos) << line();
    share = 85;
    seconds(0.2);
    EXPECT_NE(line()["text"].get<std::string>().find("85%"), std::string::npos) << line();
    share.reset();
    seconds(0.2);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_game"}));
}

TEST_F(ReadyWaitsTest, LeavingTheReadyScreenCallsTheFlightOff) {
    call("UI_Ready.btnFight");
    call("UI_Ready.btnBack");
    share.reset();
    seconds(0.5);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_menu"}));
    call("UI_Menu.btnPress", {10});
    EXPECT_FALSE(line()["visible"].get<bool>()) << "the ready screen opens without the line";
}

TEST_F(ReadyWaitsTest, WithTheArtInAFlightStartsAtOnce) {
    share.reset();
    call("UI_Ready.btnFight");
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_game"}));
}

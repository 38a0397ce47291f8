#include <gtest/gtest.h>

#include "art_arriving_fixture.hpp"

// In the browser the pilots' portraits arrive behind the menu with the flights' art: the
// pilots' button pressed sooner leaves a line on the menu saying how far they have come, and
// the pilots' screen opens by itself once they are in.
class PilotsWaitTest : public ArtArrivingTest {
  protected:
    nlohmann::json line() { return node("App.ui_menu/txt_arriving"); }
};

TEST_F(PilotsWaitTest, ThePilotsScreenWaitsWithALineAndOpensOnceThePortraitsAreIn) {
    call("UI_Menu.btnPress", {12});
    seconds(0.2);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_menu"}));
    EXPECT_TRUE(line()["visible"].get<bool>());
    EXPECT_NE(line()["text"].get<std::string>().find("40%"), std::string::npos) << line();
    share = 70;
    seconds(0.2);
    EXPECT_NE(line()["text"].get<std::string>().find("70%"), std::string::npos) << line();
    share.reset();
    seconds(0.2);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_jsy"}));
}

TEST_F(PilotsWaitTest, AnotherButtonCallsThePilotsOff) {
    call("UI_Menu.btnPress", {12});
    call("UI_Menu.btnPress", {10});
    share.reset();
    seconds(0.5);
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_ready"}));
    call("UI_Ready.btnBack");
    EXPECT_FALSE(line()["visible"].get<bool>()) << "the menu comes back without the line";
}

TEST_F(PilotsWaitTest, WithThePortraitsInThePilotsScreenOpensAtOnce) {
    share.reset();
    call("UI_Menu.btnPress", {12});
    EXPECT_EQ(shownScreens(), nlohmann::json::array({"ui_jsy"}));
}

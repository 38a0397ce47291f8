#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "art_arriving_fixture.hpp"

// In the browser the large pictures of the planes a new player has not flown arrive behind the
// menu with the flights' art: the screens that show them, asked for sooner, wait with a line on
// the screen that asked and open by themselves once the pictures are in; the records, a screen
// deeper, say so instead of opening.
namespace {

struct Entry {
    const char* what;
    std::optional<int> before;  // the menu's button pressed first (the ready screen's)
    const char* target;         // the call that asks for the screen
    nlohmann::json args;
    const char* line;    // the node saying how far the pictures have come
    const char* screen;  // what opens once they are in
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.what;
}

class PlanesWaitTest : public ArtArrivingTest, public ::testing::WithParamInterface<Entry> {
  protected:
    bool isShown(const std::string& screen) {
        nlohmann::json shown = shownScreens();
        return std::find(shown.begin(), shown.end(), screen) != shown.end();
    }
};

TEST_P(PlanesWaitTest, TheScreenWaitsWithALineAndOpensOnceThePicturesAreIn) {
    const Entry& e = GetParam();
    if (e.before) call("UI_Menu.btnPress", {*e.before});
    call(e.target, e.args);
    seconds(0.2);
    EXPECT_FALSE(isShown(e.screen)) << e.what;
    nlohmann::json line = node(e.line);
    EXPECT_TRUE(line["visible"].get<bool>()) << e.what;
    EXPECT_NE(line["text"].get<std::string>().find("40%"), std::string::npos) << line;
    share.reset();
    seconds(0.2);
    EXPECT_TRUE(isShown(e.screen)) << e.what;
    EXPECT_FALSE(node(e.line)["visible"].get<bool>()) << e.what;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PlanesWaitTest,
    ::testing::Values(Entry{"the menu's hangar",
                            std::nullopt,
                            "UI_Menu.btnPress",
                            {0},
                            "App.ui_menu/txt_arriving",
                            "ui_plane"},
                      Entry{"the challenge card", std::nullopt, "UI_Menu.btnChallenge",
                            nlohmann::json::array(), "App.ui_menu/txt_arriving", "ui_challenge"},
                      Entry{"the ready screen's hangar", 10, "UI_Ready.btnPlane",
                            nlohmann::json::array(), "App.ui_ready/txt_arriving", "ui_plane"}));

TEST_F(PlanesWaitTest, TheRecordsSayThePicturesAreOnTheirWayAndOpenOnceTheyAreIn) {
    call("UI_Menu.btnPress", {1});
    call("UI_Achieve.btnRecords");
    EXPECT_FALSE(isShown("ui_records"));
    EXPECT_NE(node("App.ui_ts/txt_info")["text"].get<std::string>().find("40%"), std::string::npos);
    share.reset();
    call("App.btnTS_close");
    call("UI_Achieve.btnRecords");
    EXPECT_TRUE(isShown("ui_records"));
}

}  // namespace

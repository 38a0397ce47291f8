/*
 * Drives flights with queued touches and button calls to see when each hint appears, goes and
 * stays away. The prefs keys hint_steer and hint_items carry the memory from one flight to the
 * next, so a test that sets them before the start gets a store that has already shown both.
 */
#include "flight_fixture.hpp"

// The first flight's hints: each shows once per store, and neither takes a touch from the
// controls under it.

class FlightHintsTest : public FlightTest {
  protected:
    Node* hint(const char* name) { return App::share()->ui_game->find(name); }
    void drag(float dx) {
        // Frames run after each phase, so the game meets the press, the move and the release one
        // after another.
        Input& input = eng().input;
        input.queue(Input::Phase::Down, {320, 500});
        runFrames(session->host(), 2);
        input.queue(Input::Phase::Move, {320 + dx, 500});
        runFrames(session->host(), 2);
        input.queue(Input::Phase::Up, {320 + dx, 500});
        runFrames(session->host(), 1);
    }
    void quitAndFlyAgain() {
        // Pause, quit, leave the results, fight again: each call acts on the screen the one before
        // it opened.
        call("UI_Game.btnPause", {0});
        call("UI_Game.btnPause", {1});
        call("UI_Result.btnResult", {0});
        call("UI_Ready.btnFight");
    }
};

TEST_F(FlightHintsTest, TheSteeringHintStaysUntilTheFirstDragAndComesOnce) {
    startFlight();
    ASSERT_TRUE(hint("hint_steer")->shown());
    // The key is written while the hint is still up, before any drag.
    EXPECT_EQ(eng().prefs.getInt("hint_steer", 0), 1);
    drag(0);  // a touch that does not move is no drag
    EXPECT_TRUE(hint("hint_steer")->shown());
    drag(60);
    EXPECT_FALSE(hint("hint_steer")->shown());
    quitAndFlyAgain();
    EXPECT_FALSE(hint("hint_steer")->shown());
}

TEST_F(FlightHintsTest, TheItemHintPointsAtAUsableButtonOnceAndLeavesItTappable) {
    FlightScenario scenario;
    // Only the item at index 1 is in stock, so the arrow must stand over btn_item1.
    scenario.loadout = Loadout{0, 0, {}, {0, 3, 0, 0, 0, 0}};
    startFlight(scenario);
    seconds(0.1);
    Node* items = hint("hint_items");
    ASSERT_TRUE(items->shown());
    EXPECT_EQ(eng().prefs.getInt("hint_items", 0), 1);
    Node* bomb = App::share()->ui_game->find("btn_item1");
    EXPECT_EQ(items->find("img_arrow")->pos.x, bomb->pos.x);
    EXPECT_GT(items->find("img_arrow")->pos.y, bomb->pos.y);
    EXPECT_TRUE(eng().input.tapPoint(bomb)) << "the hint covers the button";
    // No touch is made here; the hint has to go by itself.
    seconds(5);
    EXPECT_FALSE(items->shown());
    quitAndFlyAgain();
    seconds(0.1);
    EXPECT_FALSE(items->shown());
}

TEST_F(FlightHintsTest, AStoreThatHasShownThemShowsNoHint) {
    eng().prefs.setInt("hint_steer", 1);
    eng().prefs.setInt("hint_items", 1);
    FlightScenario scenario;
    scenario.loadout = Loadout{0, 0, {}, {3, 3, 0, 0, 0, 0}};
    startFlight(scenario);
    seconds(0.5);
    EXPECT_FALSE(hint("hint_steer")->shown());
    EXPECT_FALSE(hint("hint_items")->shown());
}

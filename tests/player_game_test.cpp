#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "automation/sim_session.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"

// The player's game: a flight watched again from the results ends as it was flown, then the
// player's game comes back on its store; after a relaunch the records play the plane's kept
// best to the same end.

namespace {

namespace fs = std::filesystem;

class PlayerGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("aerolane-player-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        open();
    }
    void TearDown() override {
        session_.reset();
        fs::remove_all(dir_);
    }
    // The game on the store in the test's folder, as a launch of the app opens it.
    void open() {
        session_.reset();
        HostOptions o;
        o.store = (dir_ / "store.db").string();
        o.seed = 6;
        o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
        o.keep_log = false;
        session_ = std::make_unique<SimSession>(o, Host::BackendFactory{}, true);
    }
    Host& host() { return session_->host(); }
    // Frames through the player's game until `done`, at most `limit`.
    template <class Done>
    bool runUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session_->runFrames(1);
        return done();
    }
    // Taps a button and runs the frame in which the player's game acts on it.
    void tap(Node* button) {
        ASSERT_TRUE(tapButton(host(), button));
        session_->runFrames(1);
    }
    // Watches the flight the last tap asked for to its end: the distance it shows. Its results
    // offer no watching of their own.
    std::string watchToTheEnd() {
        EXPECT_TRUE(session_->game().watching());
        EXPECT_TRUE(runUntil([] { return App::share()->ui_result->shown(); }, 60 * 60));
        // The distance counts up as the results arrive.
        EXPECT_TRUE(runUntil(
            [] {
                return App::share()->ui_result->find("txt_distance")->text->str ==
                       strings::metres(App::result_distance);
            },
            60 * 2));
        EXPECT_FALSE(App::share()->ui_result->find("btn_watch")->shown());
        return App::share()->ui_result->find("txt_distance")->text->str;
    }

    fs::path dir_;
    std::unique_ptr<SimSession> session_;
};

TEST_F(PlayerGameTest, AFlightIsWatchedAgainToItsEndAndItsPlanesBestFromTheRecordsLater) {
    ASSERT_TRUE(FlightScenario{}.start(host()));
    Input& input = host().engine().input;
    input.queue(Input::Phase::Down, {320, 900});
    for (int i = 1; i <= 120; ++i) {
        input.queue(Input::Phase::Move, {320.f + static_cast<float>(i % 40) * 4, 900});
        session_->runFrames(1);
    }
    input.queue(Input::Phase::Up, {320, 900});
    App* app = App::share();
    tap(app->ui_game->find("btn_pause"));
    tap(app->ui_game->find("pause_layer/btn_quit"));
    ASSERT_TRUE(app->ui_result->shown());
    const int distance = App::result_distance, plane = App::plane_index;
    ASSERT_GT(distance, 0);
    ASSERT_TRUE(runUntil([&] { return app->ui_result->find("btn_watch")->activeInTree(); }, 600));
    const std::string shown = app->ui_result->find("txt_distance")->text->str;

    tap(app->ui_result->find("btn_watch"));
    EXPECT_EQ(watchToTheEnd(), shown);
    EXPECT_EQ(App::result_distance, distance);
    // The end stays a moment, then the player's game is back on its menu.
    EXPECT_TRUE(runUntil([&] { return !session_->game().watching(); },
                         static_cast<int>(PlayerGame::END_SECONDS * 60) + 2));
    EXPECT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    ASSERT_TRUE(session_->game().flights()->best(plane));

    open();
    ASSERT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    tap(App::share()->ui_menu->find("btn_set"));
    tap(App::share()->ui_set->find("btn_records"));
    Node* watch = App::share()->ui_records->find("row_best" + std::to_string(plane) + "/btn_watch");
    ASSERT_TRUE(watch->activeInTree());
    tap(watch);
    EXPECT_EQ(watchToTheEnd(), shown);
}

TEST_F(PlayerGameTest, AGameThatWatchesNothingOffersNoFlight) {
    session_.reset();
    HostOptions o;
    SimSession plain(o);
    ASSERT_TRUE(FlightScenario{}.start(plain.host()));
    EXPECT_EQ(plain.game().flights(), nullptr);
    ASSERT_TRUE(tapButton(plain.host(), App::share()->ui_game->find("btn_pause")));
    ASSERT_TRUE(tapButton(plain.host(), App::share()->ui_game->find("pause_layer/btn_quit")));
    runFrames(plain.host(), 300);
    EXPECT_FALSE(App::share()->ui_result->find("btn_watch")->shown());
}

}  // namespace

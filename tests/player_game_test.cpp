#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "automation/sim_session.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/core/strings.hpp"
#include "game/records/ui_records.hpp"
#include "host/replay.hpp"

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

    const auto store = host().engine().prefs.all();
    tap(app->ui_result->find("btn_watch"));
    EXPECT_EQ(watchToTheEnd(), shown);
    EXPECT_EQ(App::result_distance, distance);
    // The end stays a moment, then the player's game is back on the results as they stood,
    // paid once.
    EXPECT_TRUE(runUntil([&] { return !session_->game().watching(); },
                         static_cast<int>(PlayerGame::END_SECONDS * 60) + 2));
    app = App::share();
    EXPECT_TRUE(app->ui_result->shown());
    EXPECT_FALSE(app->ui_menu->shown());
    EXPECT_EQ(app->ui_result->find("txt_distance")->text->str, shown);
    EXPECT_EQ(host().engine().prefs.all(), store);
    ASSERT_TRUE(session_->game().flights()->best(plane));
    // And the results work as before: they watch again, and fly again.
    EXPECT_TRUE(app->ui_result->find("btn_watch")->activeInTree());
    tap(app->ui_result->find("btn_menu"));
    EXPECT_TRUE(App::share()->ui_menu->shown());

    open();
    ASSERT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    tap(App::share()->ui_menu->find("btn_set"));
    tap(App::share()->ui_set->find("btn_records"));
    Node* watch = App::share()->ui_records->find("row_best" + std::to_string(plane) + "/btn_watch");
    ASSERT_TRUE(watch->activeInTree());
    tap(watch);
    EXPECT_EQ(watchToTheEnd(), shown);
    EXPECT_TRUE(runUntil([&] { return !session_->game().watching(); },
                         static_cast<int>(PlayerGame::END_SECONDS * 60) + 2));
    EXPECT_TRUE(App::share()->ui_records->shown());
}

// Where a player's finger lands on a button of the viewer's bar.
Vec2 onViewer(const std::string& button) {
    Node* n = Engine::get().scene.root().find("replay_viewer/" + button);
    EXPECT_NE(n, nullptr) << button;
    return n ? Input::sceneToScreen(n->worldPos()) : Vec2{};
}

std::string viewerText(const std::string& path) {
    return Engine::get().scene.root().find("replay_viewer/" + path)->text->str;
}

TEST_F(PlayerGameTest, TheViewerChangesSpeedPausesSkipsAndLeavesInEitherLanguage) {
    ASSERT_TRUE(FlightScenario{}.start(host()));
    session_->runFrames(240);
    ASSERT_TRUE(host().quitFlight());
    session_->runFrames(1);
    PlayerGame& game = session_->game();
    struct Case {
        Language language;
        const char* label;
        const char* speed2;
        const char* resume;
    };
    const Case cases[] = {{Language::En, "REPLAY", "2x", "Resume"},
                          {Language::Zh, "回放", "2倍速", "继续"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host().engine().dispatch([&] { options::setLanguage(c.language); });
        game.watch(*game.flights()->last(), {});
        session_->runFrames(1);
        ASSERT_TRUE(game.watching());
        EXPECT_TRUE(App::share()->ui_game->shown()) << "the watch starts at the take-off";
        EXPECT_EQ(viewerText("txt_label"), c.label);
        game.act(game.viewerAt(onViewer("btn_speed")));
        session_->runFrames(1);
        EXPECT_EQ(game.speed(), 2);
        EXPECT_EQ(viewerText("btn_speed/label"), c.speed2);
        game.act(game.viewerAt(onViewer("btn_pause")));
        session_->runFrames(1);
        const long long steps = host().engine().fixedSteps();
        session_->runFrames(30);
        EXPECT_EQ(host().engine().fixedSteps(), steps) << "paused";
        EXPECT_EQ(viewerText("btn_pause/label"), c.resume);
        game.act(game.viewerAt(onViewer("btn_pause")));
        session_->runFrames(1);
        EXPECT_GT(host().engine().fixedSteps(), steps) << "resumed";
        EXPECT_EQ(game.viewerAt({5, 5}), ViewerAction::None) << "a touch off the bar";
        game.act(game.viewerAt(onViewer("btn_skip")));
        session_->runFrames(1);
        EXPECT_TRUE(App::share()->ui_result->shown()) << "skipped to the end";
        game.act(game.viewerAt(onViewer("btn_leave")));
        session_->runFrames(1);
        EXPECT_FALSE(game.watching());
    }
}

// The records save a plane's kept best as a file beside the store, named for the plane, the
// distance and the day; open watches the newest such file and comes back to the records; a
// file of another version or a damaged one is refused with a tip saying which.
TEST_F(PlayerGameTest, TheRecordsSaveAReplayFileAndOpenOne) {
    auto tip = [] { return App::share()->ui_ts->find("txt_info")->text->str; };
    auto toRecords = [&] {
        tap(App::share()->ui_menu->find("btn_set"));
        tap(App::share()->ui_set->find("btn_records"));
    };
    ASSERT_TRUE(FlightScenario{}.start(host()));
    session_->runFrames(240);
    ASSERT_TRUE(host().quitFlight());
    const int distance = App::result_distance;
    Node* menu = App::share()->ui_result->find("btn_menu");
    ASSERT_TRUE(runUntil([&] { return menu->activeInTree(); }, 600));
    tap(menu);
    ASSERT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    toRecords();
    UI_Records& records = *App::share()->ui_records->get<UI_Records>();
    ASSERT_TRUE(App::share()->ui_records->shown());
    ASSERT_TRUE(session_->game().flights()->best(0)) << distance;
    ASSERT_TRUE(records.btn_watch[0]->activeInTree());
    ASSERT_TRUE(records.btn_save[0]->activeInTree());
    ASSERT_TRUE(records.btn_open->activeInTree());
    tap(records.btn_save[0]);
    const fs::path saved =
        dir_ / ("aerolane-plane1-" + std::to_string(distance) + "m-2026-12-22.replay");
    ASSERT_TRUE(fs::exists(saved)) << tip();
    EXPECT_NE(tip().find(saved.filename().string()), std::string::npos) << tip();

    auto tipGone = [&] {
        if (App::share()->ui_ts->shown()) tap(App::share()->ui_ts->find("btn_close"));
        return !App::share()->ui_ts->shown();
    };
    ASSERT_TRUE(tipGone());
    tap(records.btn_open);
    ASSERT_TRUE(session_->game().watching());
    EXPECT_TRUE(runUntil([&] { return !session_->game().watching(); }, 60 * 60));
    EXPECT_TRUE(App::share()->ui_records->shown());

    struct Case {
        const char* what;
        void (*spoil)(std::string& bytes);
        const char* says;
    };
    const Case cases[] = {
        {"another version", [](std::string& b) { b[8] = 9; }, "另一个版本"},
        {"damaged", [](std::string& b) { b[b.size() / 2] ^= 1; }, "已损坏"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = encodeReplay(readReplayFile(saved.string()));
        c.spoil(bytes);
        const fs::path spoilt = dir_ / "zz-newest.replay";
        std::ofstream(spoilt, std::ios::binary) << bytes;
        fs::last_write_time(spoilt, fs::last_write_time(saved) + std::chrono::seconds(5));
        ASSERT_TRUE(tipGone());
        tap(App::share()->ui_records->find("btn_open"));
        EXPECT_FALSE(session_->game().watching());
        EXPECT_NE(tip().find(c.says), std::string::npos) << tip();
        fs::remove(spoilt);
    }
}

// A script's calls between frames (the page's automation pausing and quitting a flight) are in
// the recording, and a headless replay makes them again to the same end.
TEST_F(PlayerGameTest, AScriptsCallsArePlayedBackHeadless) {
    ASSERT_TRUE(FlightScenario{}.start(host()));
    session_->runFrames(180);
    for (int button : {0, 1}) {
        nlohmann::json answer = session_->handle(
            nlohmann::json{{"op", "call"}, {"target", "UI_Game.btnPause"}, {"args", {button}}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    ASSERT_TRUE(App::share()->ui_result->shown());
    const std::optional<Replay>& flight = session_->game().flights()->last();
    ASSERT_TRUE(flight);
    std::vector<Replay::Event> calls;
    for (const Replay::Frame& f : flight->frames)
        for (const Replay::Event& e : f.after) calls.push_back(e);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].target, "UI_Game.btnPause");
    EXPECT_EQ(calls[1].args, "[1]");
    const fs::path file = dir_ / "calls.replay";
    writeReplayFile(file.string(), *flight);
    std::string command =
        std::string("'") + AEROLANE_SIM_PATH + "' replay '" + file.string() + "' 2>&1";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[1024];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    EXPECT_EQ(p ? pclose(p) : -1, 0) << out;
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

// The daily challenge's card watches the last challenge flown back to its end, then the card is
// there again; before any challenge it offers nothing to watch.
TEST_F(PlayerGameTest, TheChallengeCardWatchesTheLastChallengeFlown) {
    ASSERT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    tap(App::share()->ui_menu->find("btn_challenge"));
    EXPECT_FALSE(App::share()->ui_challenge->find("btn_watch")->shown()) << "nothing flown yet";
    // Held over a few frames, as a finger presses: the recording starts with the card.
    Input& input = host().engine().input;
    auto at = input.tapPoint(App::share()->ui_challenge->find("btn_fly"));
    ASSERT_TRUE(at);
    input.queue(Input::Phase::Down, *at);
    session_->runFrames(5);
    input.queue(Input::Phase::Up, *at);
    session_->runFrames(2);
    ASSERT_TRUE(App::share()->ui_game->shown());
    session_->runFrames(240);
    ASSERT_TRUE(host().quitFlight());
    const std::string shown = strings::metres(App::result_distance);
    Node* menu = App::share()->ui_result->find("btn_menu");
    ASSERT_TRUE(runUntil([&] { return menu->activeInTree(); }, 600));
    tap(menu);
    ASSERT_TRUE(runUntil([] { return App::share()->ui_menu->shown(); }, 600));
    // The day's first challenge paid its reward with a tip: the player closes it.
    if (App::share()->ui_ts->shown()) tap(App::share()->ui_ts->find("btn_close"));
    tap(App::share()->ui_menu->find("btn_challenge"));
    ASSERT_TRUE(App::share()->ui_challenge->shown());
    Node* watch = App::share()->ui_challenge->find("btn_watch");
    ASSERT_TRUE(watch->activeInTree());
    tap(watch);
    EXPECT_EQ(watchToTheEnd(), shown);
    EXPECT_TRUE(runUntil([&] { return !session_->game().watching(); },
                         static_cast<int>(PlayerGame::END_SECONDS * 60) + 2));
    EXPECT_TRUE(App::share()->ui_challenge->shown());
}

#include "host/player_game.hpp"

#include <filesystem>
#include <iostream>

#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/core/strings.hpp"
#include "game/goals/ui_challenge.hpp"
#include "game/records/ui_records.hpp"
#include "game/result/ui_result.hpp"
#include "game/settings/ui_set.hpp"
#include "host/screen_picture.hpp"
#include "host/shared_replays.hpp"

namespace {

// The records over the settings over the menu, as the player opened them.
void backToRecords(Host& host) {
    host.engine().dispatch([] {
        App::open(ScreenId::ui_set);
        App::open(ScreenId::ui_records);
    });
}

}  // namespace

void tellCannotWatch(const ReplayError& e) {
    bool other = dynamic_cast<const ReplayFromOtherVersion*>(&e) != nullptr;
    App::makeTS(strings::text(other ? "replay.other_version" : "replay.damaged"));
}

PlayerGame::PlayerGame(HostOptions options, Host::BackendFactory backends, bool watch_flights)
    : options_(std::move(options)), backends_(std::move(backends)) {
    if (watch_flights) {
        flights_ = std::make_unique<KeptFlights>(options_.store, options_.on_commit);
        options_.recorder = &flights_->recorder();
    }
    startGame({});
}

PlayerGame::~PlayerGame() {
    if (!flights_) return;
    offerNothing();
}

void PlayerGame::offerNothing() {
    UI_Result::watch_again = {};
    UI_Challenge::has_replay = {};
    UI_Challenge::watch_replay = {};
    UI_Records::has_best_flight = {};
    UI_Records::watch_best_flight = {};
    UI_Records::save_best_flight = {};
    UI_Records::open_replay = {};
    UI_Records::open_replay_file = {};
}

void PlayerGame::offerWatching() {
    if (!flights_) return;
    UI_Result::watch_again = [this] {
        if (!flights_->last()) return;
        // The results are shown again as they stand now: opening them anew would pay again.
        ScreenPicture results = ScreenPicture::take(*App::share()->ui_result);
        watch(*flights_->last(), [results](Host& host) {
            host.engine().dispatch([&results] {
                App* app = App::share();
                app->ui_menu->setShown(false);
                results.put(*app->ui_result);
            });
        });
    };
    UI_Challenge::has_replay = [this] { return flights_->challenge().has_value(); };
    UI_Challenge::watch_replay = [this] {
        if (std::optional<Replay> flown = flights_->challenge())
            watch(std::move(*flown), [](Host& host) {
                host.engine().dispatch([] { App::open(ScreenId::ui_challenge); });
            });
    };
    UI_Records::has_best_flight = [this](int plane) { return flights_->best(plane).has_value(); };
    UI_Records::watch_best_flight = [this](int plane) {
        if (std::optional<Replay> best = flights_->best(plane))
            watch(std::move(*best), backToRecords);
    };
    UI_Records::save_best_flight = [this](int plane) {
        if (std::optional<Replay> best = flights_->best(plane)) save(*best);
    };
    UI_Records::open_replay_file = [this](const std::string& file) { open(file); };
    UI_Records::open_replay = [this] {
        std::optional<std::string> folder = sharedReplayFolder(options_.store);
        std::optional<std::string> file = folder ? newestReplayIn(*folder) : std::nullopt;
        if (!file) return App::makeTS(strings::text("records.no_replay"));
        open(*file);
    };
}

void PlayerGame::save(const Replay& flight) {
    const std::string name = sharedReplayName(flight);
    // A file handed over (the browser's download) passes through the working folder.
    std::optional<std::string> folder =
        UI_Set::hand_over ? std::optional<std::string>(".") : sharedReplayFolder(options_.store);
    if (!folder) return App::makeTS(strings::text("store.no_file"));
    const std::string path = (std::filesystem::path(*folder) / name).string();
    try {
        writeReplayFile(path, flight);
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: " << path << ": " << e.what() << "\n";
        return App::makeTS(strings::text("records.save_failed", {e.what()}));
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "aerolane: " << path << ": " << e.what() << "\n";
        return App::makeTS(strings::text("records.save_failed", {e.code().message()}));
    }
    if (UI_Set::hand_over) UI_Set::hand_over(name);
    App::makeTS(strings::text("records.saved", {UI_Set::hand_over ? name : path}));
}

void PlayerGame::open(const std::string& file) {
    try {
        watch(readReplayFile(file), backToRecords);
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: " << file << ": " << e.what() << "\n";
        tellCannotWatch(e);
    }
}

void PlayerGame::watch(Replay flight, Back back) {
    requested_ = std::move(flight);
    back_ = std::move(back);
}

void PlayerGame::startGame(const Back& back) {
    viewer_.reset();
    watched_.reset();
    game_.reset();
    offerWatching();
    game_ = std::make_unique<Host>(options_, backends_);
    if (!back) return;
    runToMenu(*game_);
    back(*game_);
}

void PlayerGame::startWatching(const Replay& flight) {
    // The flight plays in the language of its recording's store; the viewer speaks the player's.
    const Language language = options::get().language;
    game_.reset();  // its store is saved and closed before the flight's game boots
    // A watched flight's results and records offer no watching of their own: a watch starts
    // from the player's game.
    offerNothing();
    HostOptions o = options_;
    o.recorder = nullptr;
    try {
        watched_ = std::make_unique<ReplayPlayer>(flight, o, backends_);
        watched_->skipToTakeOff();
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: the flight cannot be watched: " << e.what() << "\n";
        watched_.reset();
        startGame(back_);
        tellCannotWatch(e);
        return;
    }
    Engine& eng = watched_->host().engine();
    if (options::get().language != language)
        eng.dispatch([language] { options::setLanguage(language); });
    viewer_ = std::make_unique<ReplayViewer>(eng);
    speed_ = 1;
    paused_ = false;
    owed_ = end_shown_ = 0;
    stop_ = false;
}

ViewerAction PlayerGame::viewerAt(Vec2 screen) const {
    return viewer_ ? viewer_->press(screen) : ViewerAction::None;
}

void PlayerGame::act(ViewerAction action) {
    if (!watched_) return;
    switch (action) {
        case ViewerAction::Speed:
            setSpeed(speed_ == 4 ? 1 : speed_ * 2);
            break;
        case ViewerAction::Pause:
            togglePause();
            break;
        case ViewerAction::Skip:
            skipToEnd();
            break;
        case ViewerAction::Leave:
            stopWatching();
            break;
        case ViewerAction::None:
            break;
    }
}

void PlayerGame::frame(double real_seconds) {
    if (stop_) {
        stop_ = false;
        if (watched_) startGame(back_);
    }
    if (requested_) {
        Replay flight = std::move(*requested_);
        requested_.reset();
        startWatching(flight);
    }
    if (!watched_) {
        game_->frame(real_seconds);
        return;
    }
    viewer_->show(speed_, paused_);
    if (paused_) return;
    owed_ += real_seconds * speed_;
    while (!watched_->finished() && owed_ >= watched_->nextSeconds()) {
        owed_ -= watched_->nextSeconds();
        watched_->step();
    }
    if (!watched_->finished()) return;
    // The flight's results arrive as they did, then the player's game is back.
    watched_->host().frame(real_seconds);
    if ((end_shown_ += real_seconds) > END_SECONDS) startGame(back_);
}

#include "host/host.hpp"

#include <filesystem>
#include <map>

#include "engine/headless/headless_audio.hpp"
#include "engine/headless/scripted_ads.hpp"
#include "engine/platform/local_ads.hpp"
#include "game/core/app.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/options.hpp"
#include "game/flight/ui_game.hpp"
#include "game/scene/game_scene.hpp"
#include "game/settings/ui_set.hpp"
#include "host/flight_recorder.hpp"
#include "host/recorded_ads.hpp"

std::string defaultDataDir() {
    return assetsDir() + "/data";
}

// The settings' progress file: beside the store, where the player finds it.
static std::string progressFileBeside(const std::string& store) {
    if (store.empty() || store == ":memory:") return {};
    return (std::filesystem::path(store).parent_path() / "aerolane-progress.json").string();
}

static std::optional<int64_t> startingClock(const std::optional<LocalDateTime>& local) {
    if (!local) return std::nullopt;
    Clock c;
    c.setLocal(*local);
    return c.unixSeconds();
}

Host::Host(HostOptions options, BackendFactory make_backends)
    : options_(std::move(options)), make_backends_(std::move(make_backends)) {
    launch(startingClock(options_.clock));
}

Host::~Host() = default;

void Host::relaunch() {
    std::optional<int64_t> clock;
    if (engine_->clock.mode() == Clock::Mode::Virtual) clock = engine_->clock.unixSeconds();
    launch(clock);
}

void Host::launch(std::optional<int64_t> clock) {
    // An in-memory store lives in the engine: carry its keys over to the next launch.
    std::map<std::string, Prefs::Value> carried;
    if (engine_ && options_.store == ":memory:") carried = engine_->prefs.all();
    bool first = !engine_;
    // So does the log: lines not yet taken and the warnings counted belong to the host.
    Log log;
    if (engine_)
        log = std::move(engine_->log);
    else if (options_.keep_log)
        log.keepLines();
    local_ads_ = nullptr;
    engine_.reset();
    Engine::Backends b = make_backends_ ? make_backends_() : Engine::Backends{};
    if (!b.audio) b.audio = std::make_unique<HeadlessAudio>();
    if (!b.ads) b.ads = std::make_unique<ScriptedAds>();
    local_ads_ = dynamic_cast<LocalAds*>(b.ads.get());
    if (options_.recorder)
        b.ads = std::make_unique<RecordedAds>(
            std::move(b.ads),
            [r = options_.recorder](const std::string& placement, AdResult result) {
                r->videoEnded(placement, result);
            });
    engine_ = std::make_unique<Engine>(std::move(b));
    engine_->log = std::move(log);
    engine_->log.setConsoleLevelWarn();
    if (clock) engine_->clock.setUnixSeconds(*clock);
    engine_->random.seed(options_.seed);
    engine_->prefs.setCommitListener(options_.on_commit);
    engine_->prefs.open(options_.store);  // logs what it had to do itself
    UI_Set::progress_file = progressFileBeside(options_.store);
    if (options_.recorder) options_.recorder->attach(*engine_, options_.seed);
    if (first)
        for (auto& [key, value] : options_.preset) engine_->prefs.setInt(key, value);
    for (auto& [key, value] : carried) {
        if (auto* i = std::get_if<long long>(&value))
            engine_->prefs.setInt(key, static_cast<int>(*i));
        else
            engine_->prefs.setString(key, std::get<std::string>(value));
    }
    if (!options_.locale.empty()) options::adoptDeviceLanguage(strings::ofLocale(options_.locale));
    bootGame(options_.data_dir.empty() ? defaultDataDir() : options_.data_dir);
}

bool Host::quitFlight() {
    App* app = App::share();
    UI_Game* game = UI_Game::share();
    if (!app || !game || !app->ui_game->shown()) return false;
    // One event, as a player's two taps would be two: one commit of the settlement, and a data
    // error in it reported where every other is.
    engine_->dispatch([game] {
        game->btnPause(0);
        game->btnPause(1);
    });
    if (options_.recorder) options_.recorder->quit(*engine_);
    return true;
}

void Host::frame(double real_seconds) {
    if (local_ads_ && local_ads_->showing()) {
        engine_->dispatch([&] { local_ads_->update(real_seconds); });
    } else if (options_.recorder) {
        options_.recorder->beforeFrame(*engine_, real_seconds);
        engine_->frame(real_seconds);
        options_.recorder->afterFrame(*engine_);
    } else {
        engine_->frame(real_seconds);
    }
    ++frames_;
}

void runToMenu(Host& host) {
    App* app = App::share();
    for (int i = 0; i < 600 && (App::app_state != 1 || app->ui_load->shown()); ++i)
        host.frame(Host::FRAME);
}

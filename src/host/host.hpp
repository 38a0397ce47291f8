#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/engine.hpp"

class FlightRecorder;
class LocalAds;

// How a host starts the game.
struct HostOptions {
    std::string data_dir;            // the folder of the ten tables; empty: the game's own
    std::string store = ":memory:";  // the save file (SQLite), or ":memory:"
    unsigned seed = 1;               // the random engine's seed at every launch
    // The device's local date and time at the first launch; none: the backends' clock.
    std::optional<LocalDateTime> clock;
    // Keep every log line for a script's "log" request; off for a front end that never asks.
    bool keep_log = true;
    // Records every flight the game plays; none: nothing is recorded. It outlives the host.
    FlightRecorder* recorder = nullptr;
    // Runs after each commit to the store, at every launch (the browser writes its files back).
    std::function<void()> on_commit;
    // The device's locale ("en-US", "zh_CN.UTF-8"): a store's first run plays in its language.
    // Empty, as for scripts, tests and the autopilot: the game's own default, Chinese.
    std::string locale;
    // Written into the store at the first launch, before the game boots on it, as a player's
    // earlier sessions would have left them (a flight's loadout).
    std::vector<std::pair<std::string, int>> preset;
};

// The game's own tables.
std::string defaultDataDir();

// One game for a front end (the desktop, the browser, the automation session, tests and
// benchmarks): the engine on the front end's backends, the store, the seed, the clock and the
// booted game; and the same game started again on its store. A front end calls frame() once per
// frame it shows: nothing here blocks, waits or runs a loop of its own.
class Host {
  public:
    // Makes the engine's backends at each launch. Those it leaves empty are the headless ones
    // (recorded sound, scripted videos); the host activity left empty is unreachable, as it is
    // everywhere off Android.
    using BackendFactory = std::function<Engine::Backends()>;

    // A frame of a 60 Hz display: the frames scripts, tests and the autopilot run.
    static constexpr double FRAME = 1.0 / 60.0;

    explicit Host(HostOptions options, BackendFactory make_backends = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // One frame of `real_seconds`. While a local video plays, the game holds, as a phone's does
    // under the ads player, and only the video's countdown runs.
    void frame(double real_seconds);
    // Ends the game and boots a new one on the same store (an in-memory store's keys carried
    // over): static state back to its initial values, new backends, the seed again; a set clock
    // goes on from where it was.
    void relaunch();
    // Quits the flight under way from its pause panel between two frames, as a time limit
    // ends one from outside, in one event (one commit): the results open at once, and a
    // recording keeps the quit as an event after the last frame. False when no flight is under
    // way.
    bool quitFlight();

    // The current launch's engine; a relaunch replaces it.
    Engine& engine() { return *engine_; }
    // The local rewarded-video provider, when the backends brought one (desktop, browser).
    LocalAds* localAds() { return local_ads_; }
    // Frames run since the host was made, relaunches included.
    long long frames() const { return frames_; }
    // What the first launch wrote into the store before the game booted.
    const std::vector<std::pair<std::string, int>>& preset() const { return options_.preset; }

  private:
    // `clock`: the Unix seconds a virtual clock starts at; none: the backends' clock as it is.
    void launch(std::optional<int64_t> clock);

    HostOptions options_;
    BackendFactory make_backends_;
    std::unique_ptr<Engine> engine_;
    LocalAds* local_ads_ = nullptr;
    long long frames_ = 0;
};

// Runs frames until the booted game shows its main menu: the logo, then the tables loading under
// their cover (at most 600 frames).
void runToMenu(Host& host);

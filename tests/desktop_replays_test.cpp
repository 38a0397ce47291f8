#ifdef AEROLANE_DESKTOP_CONTROLS

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "frontend/flight_controls.hpp"
#include "game/core/app.hpp"
#include "host/host.hpp"
#include "host/kept_flights.hpp"
#include "host/replay_player.hpp"

// The desktop's flights: what its keys press is in the recording, and each plane keeps its
// farthest flight.

namespace {

namespace fs = std::filesystem;

// A flight in which the keys drop a bomb and pause, then quit from the panel.
Replay flightWithKeys(KeptFlights& replays) {
    HostOptions o;
    o.seed = 4;
    o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
    o.keep_log = false;
    o.recorder = &replays.recorder();
    Host* shown = nullptr;
    setPressObserver([&](Node& b) { replays.recorder().pressed(shown->engine(), b); });
    {
        Host host(o);
        shown = &host;
        EXPECT_TRUE((FlightScenario{Loadout{.items = {0, 3, 0, 0, 0, 0}}}.start(host)));
        runFrames(host, 60);
        EXPECT_TRUE(pressFlightButton(host.engine(), "btn_item1"));
        runFrames(host, 90);
        EXPECT_TRUE(pauseFlight(host.engine()));
        runFrames(host, 10);
        EXPECT_TRUE(tapButton(host, App::share()->ui_game->find("pause_layer/btn_quit")));
    }
    setPressObserver({});
    EXPECT_TRUE(replays.last());
    return replays.last().value_or(Replay{});
}

TEST(KeptFlights, TheKeysPressesPlayBackAsTheyWerePressed) {
    KeptFlights replays(":memory:");
    Replay r = flightWithKeys(replays);
    std::vector<std::string> presses;
    for (const Replay::Frame& f : r.frames)
        for (const Replay::Event& e : f.after) presses.push_back(e.target);
    EXPECT_EQ(presses, (std::vector<std::string>{"ui_game/btn_item1", "ui_game/btn_pause"}));
    EXPECT_TRUE(playReplay(r).matches(r));
    // Without the presses the flight ends otherwise: they are what made it.
    for (Replay::Frame& f : r.frames) f.after.clear();
    EXPECT_FALSE(playReplay(r).matches(r));
}

TEST(KeptFlights, APlaneKeepsItsFlightBesideTheStoreAndNoneForTheOthers) {
    fs::path store = fs::temp_directory_path() / ("aerolane-best-" + std::to_string(getpid()));
    KeptFlights replays(store.string());
    Replay flight = flightWithKeys(replays);
    ASSERT_TRUE(replays.best(flight.plane));
    EXPECT_EQ(replays.best(flight.plane)->distance, flight.distance);
    EXPECT_FALSE(replays.best(flight.plane + 1));
    fs::remove_all(store.string() + ".replays");
}

TEST(KeptFlights, AnInMemoryStoreKeepsOnlyTheLastFlight) {
    KeptFlights replays(":memory:");
    flightWithKeys(replays);
    EXPECT_TRUE(replays.last());
    EXPECT_FALSE(replays.best(0));
}

}  // namespace

#endif

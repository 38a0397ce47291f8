#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "game/core/app.hpp"
#include "game/goals/challenge.hpp"
#include "host/host.hpp"
#include "host/kept_flights.hpp"
#include "host/replay_player.hpp"

// The daily challenge's flight is recorded like any other and kept beside the store as the day's
// challenge, never as a plane's best (it flies a lent loadout), and it watches back.
TEST(ChallengeReplay, TheChallengeIsKeptAsTheDaysAndNeverAsAPlanesBest) {
    namespace fs = std::filesystem;
    fs::path store = fs::temp_directory_path() / ("aerolane-challenge-" + std::to_string(getpid()));
    KeptFlights replays(store.string());
    HostOptions o;
    o.seed = 4;
    o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
    o.keep_log = false;
    o.store = store.string();
    o.recorder = &replays.recorder();
    int plane = -1;
    {
        Host host(o);
        FlightScenario scenario;
        scenario.challenge = true;
        ASSERT_TRUE(scenario.start(host));
        plane = App::plane_index;
        runFrames(host, 120);
        ASSERT_TRUE(host.quitFlight());
        runFrames(host, 2);
        EXPECT_TRUE(challenge::lastResultsWereChallenge());
    }
    ASSERT_TRUE(replays.last());
    EXPECT_EQ(replays.last()->plane, plane);
    EXPECT_TRUE(fs::exists(replays.challengePath()));
    EXPECT_FALSE(replays.best(plane));
    // It plays back from the challenge's card, as it was flown.
    EXPECT_EQ(replays.last()->start, Replay::Start::Challenge);
    EXPECT_TRUE(playReplay(*replays.last()).matches(*replays.last()));
    fs::remove_all(store.string() + ".replays");
    for (const char* end : {"", "-journal", "-wal", "-shm", ".backup"})
        fs::remove(store.string() + end);
}

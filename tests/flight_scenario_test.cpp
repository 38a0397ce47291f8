#include <gtest/gtest.h>

#include "automation/flight_scenario.hpp"
#include "host/flight_fingerprint.hpp"
#include "host/host.hpp"

namespace {

struct Flown {
    uint64_t fingerprint;
    std::map<std::string, Prefs::Value> store;
    bool booted_once;
};

// Starts the scenario on a new host and flies three seconds of it with nobody at the controls.
Flown fly(const FlightScenario& scenario, bool preset) {
    HostOptions o;
    o.seed = 77;
    o.clock = LocalDateTime{2026, 6, 1, 12, 0, 0};
    if (preset) o.preset = *scenario.storeValues();
    Host host(o);
    // A relaunch builds a new tree: a node of the first one outlives only a start without one.
    NodeHandle marker = host.engine().scene.root().addChild("first launch").handle();
    EXPECT_TRUE(scenario.start(host));
    runFrames(host, 180);
    return {flightFingerprint(host.engine(), true), host.engine().prefs.all(), marker.alive()};
}

}  // namespace

// A host whose first launch wrote the scenario's store flies the very flight that a host writing
// the store and launching again flies, and boots once: the same store, the same random engine,
// the same field to the last place and colour.
TEST(FlightScenarioStart, APresetStoreFliesTheFlightARelaunchFlies) {
    FlightScenario scenario;
    scenario.loadout = Loadout{4, 19, {10, 0, 0, 0, 0, 0}, {2, 2, 1, 0, 0, 0}};
    scenario.sound_off = true;
    Flown relaunched = fly(scenario, false);
    Flown preset = fly(scenario, true);
    EXPECT_FALSE(relaunched.booted_once);
    EXPECT_TRUE(preset.booted_once);
    EXPECT_EQ(preset.fingerprint, relaunched.fingerprint);
    EXPECT_EQ(preset.store, relaunched.store);

    // The top level is known only from the tables: nothing to write before they load.
    scenario.loadout->level = -1;
    EXPECT_FALSE(scenario.storeValues().has_value());
}

#include <string>

#include "flight_fixture.hpp"

// Saved values the game would index an array with or compute past an int from: each gives its
// first-launch value and one warning naming the key and the value. Any other value is used as
// read, however odd.

namespace {

using nlohmann::json;

struct SavedValue {
    const char* key;
    long long saved;
    const char* field;
    int index;            // into an array field; -1: a single value
    long long read;       // what the game goes on with
    const char* warning;  // "": none
};

const SavedValue VALUES[] = {
    {"plane_index", 5, "App.plane_index", -1, 0, "the saved plane_index 5 is outside 0 to 4"},
    {"plane_index", -1, "App.plane_index", -1, 0, "the saved plane_index -1 is outside 0 to 4"},
    {"plane_index", 16, "App.plane_index", -1, 0, "plane_index 16"},
    {"plane_index", 99, "App.plane_index", -1, 0, "plane_index 99"},
    {"plane_index", 100000, "App.plane_index", -1, 0, "plane_index 100000"},
    {"plane_index", 4, "App.plane_index", -1, 4, ""},
    {"plane_level0", 2147483647, "App.plane_level", 0, 0,
     "the saved plane_level0 2147483647 is outside 0 to 79"},
    {"plane_level0", -2147483648LL, "App.plane_level", 0, 0, "plane_level0 -2147483648"},
    {"plane_level0", 19, "App.plane_level", 0, 19, ""},
    // Inside 0 to 79, past plane 0's own 40 levels: no bullets there.
    {"plane_level0", 60, "App.plane_level", 0, 0, "the saved plane_level0 60 is past plane 0's"},
    {"plane_level0", 39, "App.plane_level", 0, 39, ""},
    {"jsy_star0", 2147483647, "App.jsy_star", 0, 0,
     "the saved jsy_star0 2147483647 is outside 0 to 15"},
    {"jsy_star0", -2147483648LL, "App.jsy_star", 0, 0, "jsy_star0 -2147483648"},
    {"jsy_star0", 15, "App.jsy_star", 0, 15, ""},
    {"free_gold_count0", -2147483648LL, "App.free_gold_count0", -1, 0,
     "free_gold_count0 -2147483648"},
    // Odd, but nothing breaks: used as read.
    {"is_sound", 7, "App.is_sound", -1, 7, ""},
    {"total_gold", 2147483647, "App.total_gold", -1, 2147483647, ""},
    {"best_distance", -7, "App.best_distance", -1, -7, ""},
};

std::ostream& operator<<(std::ostream& os, const SavedValue& v) {
    return os << v.key << "=" << v.saved;
}

class SavedValues : public FlightTest, public ::testing::WithParamInterface<SavedValue> {};

TEST_P(SavedValues, OutOfRangeGivesTheFirstLaunchValueWithAWarning) {
    const SavedValue& v = GetParam();
    if (*v.warning) expectLog(v.warning);
    sim({{"op", "prefs_set"}, {"key", v.key}, {"int", v.saved}});
    sim({{"op", "relaunch"}});
    // At the menu: a plane's own cap is known once the tables are in.
    toMenu();
    json field = get(v.field);
    EXPECT_EQ(v.index < 0 ? field : field[v.index], v.read);
    // The store keeps what it held; only the game's copy is mended.
    EXPECT_EQ(sim({{"op", "prefs"}})["prefs"][v.key], v.saved);
    // The hangar, the pilots and a flight all draw on it.
    call("UI_Menu.btnPress", {0});
    seconds(0.5);
    sim({{"op", "relaunch"}});
    toMenu();
    call("UI_Menu.btnPress", {12});
    seconds(0.5);
    sim({{"op", "relaunch"}});
    startFlight();
    seconds(3);
}

// A free-gold offer's start time at either end of the 64-bit range overflowed its countdown.
TEST_F(FlightTest, AFreeGoldTimeOutsideTheClocksYearsGivesZeroWithAWarning) {
    for (const char* saved : {"9223372036854775807", "-9223372036854775808", "99999999999999"}) {
        SCOPED_TRACE(saved);
        expectLog(std::string("the saved free_gold_sys_time0 ") + saved + " is outside the years");
        sim({{"op", "prefs_set"}, {"key", "free_gold_sys_time0"}, {"text", saved}});
        sim({{"op", "prefs_set"}, {"key", "free_gold_state0"}, {"int", 1}});
        sim({{"op", "relaunch"}});
        EXPECT_EQ(get("App.free_gold_sys_time0"), 0);
        toMenu();
        call("UI_Menu.btnPress", {0});
        seconds(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, SavedValues, ::testing::ValuesIn(VALUES), [](const auto& info) {
    std::string saved = std::to_string(info.param.saved);
    if (saved[0] == '-') saved[0] = 'm';
    return std::string(info.param.key) + "_" + saved;
});

}  // namespace

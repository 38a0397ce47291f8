/*
 * Checks what covers what on the flight screen by comparing positions in the draw list, where a
 * later item is drawn over an earlier one. Each flight state of the tour is replayed once by
 * sending its requests to its own simulator session, and the resulting lists are shared by the
 * whole suite. The tests select items by path, name or kind and compare the lowest and topmost
 * index of each group. Others compare the items' rectangles with each other or with the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "automation/sim_session.hpp"
#include "tour_states.hpp"

namespace {

using json = nlohmann::json;

// The trailing slash matters: partOf cuts the path right after it, so what is left starts with the
// name of the screen's child.
const std::string SCREEN = "root/ui_game/";
// The flight's own layers and plane; everything else of the screen above them is its HUD,
// except the panels and overlays that cover the whole flight.
const std::set<std::string> ENEMIES{"enemy_layer", "bullet_layer_enemy", "item_layer"};
const std::set<std::string> OVER_ENEMIES{"yunshi_layer", "bullet_layer_role", "sp_role",
                                         "game_layer"};
const std::set<std::string> COVERS{"hit_kuang",   "skill_layer", "bomb_layer", "relive_layer",
                                   "pause_layer", "btn_dead0",   "btn_dead1"};
// Serves both as the filter for the replayed tour states and as the full set the first test
// expects, so a state added here must also exist in the tour.
const std::set<std::string> FLIGHT_STATES{"flight", "skill", "boss", "meteor", "sprint"};

// The flight screen's child an item belongs to ("" for items of other screens).
std::string partOf(const json& item) {
    std::string path = item["path"];
    if (path.rfind(SCREEN, 0) != 0) return "";
    std::string rest = path.substr(SCREEN.size());
    // For root/ui_game/enemy_layer/sp_enemy this gives enemy_layer. When no slash follows, find
    // returns npos and substr keeps the whole rest.
    return rest.substr(0, rest.find('/'));
}

// This is a plain prefix match. Callers end the part with a slash to mean exactly that node;
// without it, longer names that start the same way match too.
bool under(const json& item, const std::string& part) {
    return item["path"].get<std::string>().rfind(SCREEN + part, 0) == 0;
}

struct Drawn {
    std::string state;
    std::vector<json> items;

    // Returns indices in ascending order, so front() is the lowest drawn match and back() the
    // topmost. Both are undefined on an empty result, so callers check for that before using them.
    std::vector<size_t> where(const std::function<bool(const json&)>& pick) const {
        std::vector<size_t> at;
        for (size_t i = 0; i < items.size(); ++i)
            if (pick(items[i])) at.push_back(i);
        return at;
    }
};

std::vector<Drawn> flightDrawLists() {
    std::vector<Drawn> out;
    for (const TourState& s : tourStates()) {
        if (!FLIGHT_STATES.count(s.name)) continue;
        // A new session for each state keeps one replay from leaking into the next.
        SimSession sim{HostOptions{}};
        for (const json& r : s.requests) {
            json answer = sim.handle(r);
            // EXPECT is used because ASSERT can only return from a void function. A refused
            // request is therefore reported and the replay goes on.
            EXPECT_TRUE(answer.value("ok", false)) << s.name << ": " << r << " -> " << answer;
        }
        json list = sim.handle(json{{"op", "draw_list"}});
        out.push_back({s.name, list["items"].get<std::vector<json>>()});
    }
    return out;
}

class FlightDrawOrder : public ::testing::Test {
  protected:
    // Replaying the tour is done once for the suite; the tests only read the shared lists.
    static void SetUpTestSuite() { lists_ = new std::vector<Drawn>(flightDrawLists()); }
    static void TearDownTestSuite() { delete lists_; }
    static const Drawn& state(const std::string& name) {
        for (const Drawn& d : *lists_)
            if (d.state == name) return d;
        // GoogleTest reports the exception as a failure of the calling test, so a missing state
        // cannot pass unnoticed.
        throw std::runtime_error("no tour state " + name);
    }
    static std::vector<Drawn>* lists_;
};

std::vector<Drawn>* FlightDrawOrder::lists_ = nullptr;

// The other tests loop over whatever was collected, so a state missing from the tour would
// silently shrink their coverage. Comparing the sets catches that.
TEST_F(FlightDrawOrder, EveryFlightStateOfTheTourIsChecked) {
    std::set<std::string> seen;
    for (const Drawn& d : *lists_) seen.insert(d.state);
    EXPECT_EQ(seen, FLIGHT_STATES);
}

TEST_F(FlightDrawOrder, PlaneBulletsAndWarningsOverEnemiesAndTheHudOverAll) {
    for (const Drawn& d : *lists_) {
        SCOPED_TRACE(d.state);
        auto enemies = d.where([](const json& i) { return ENEMIES.count(partOf(i)) > 0; });
        auto over = d.where([](const json& i) { return OVER_ENEMIES.count(partOf(i)) > 0; });
        // The HUD is defined by exclusion: a new child of the flight screen counts as HUD until it
        // is listed in one of the three sets above.
        auto hud = d.where([](const json& i) {
            std::string part = partOf(i);
            return !part.empty() && !ENEMIES.count(part) && !OVER_ENEMIES.count(part) &&
                   !COVERS.count(part);
        });
        auto plane = d.where([](const json& i) { return under(i, "sp_role/"); });
        // The plane's items also belong to the group drawn over the enemies, so this check makes
        // over.front() and over.back() valid as well.
        ASSERT_FALSE(plane.empty());
        ASSERT_FALSE(hud.empty());
        // A state may have nothing in the enemy layers at that moment. Comparing the lowest item
        // above with the topmost one below covers every pair.
        if (!enemies.empty()) {
            EXPECT_GT(plane.front(), enemies.back()) << d.items[plane.front()];
            EXPECT_GT(over.front(), enemies.back()) << d.items[over.front()];
        }
        EXPECT_GT(hud.front(), over.back())
            << d.items[hud.front()] << " under " << d.items[over.back()];
    }
}

TEST_F(FlightDrawOrder, MeteorWarningsShowOverEnemiesAndClearOfTheCounters) {
    const Drawn& d = state("meteor");
    auto signs = d.where([](const json& i) { return i["name"] == "fx/warn_sign"; });
    ASSERT_FALSE(signs.empty());
    auto counters = d.where([](const json& i) {
        std::string part = partOf(i);
        return part == "img_hp" || part == "img_box" || part == "txt_gold" || part == "gold_icon";
    });
    for (size_t s : signs) {
        std::vector<float> a = d.items[s]["rect"];
        for (size_t c : counters) {
            std::vector<float> b = d.items[c]["rect"];
            // Rectangles are x, y, width, height. Two are apart when one ends before the other
            // begins on either axis, and touching edges count as apart: a sign from 0 to 50 and a
            // counter from 50 are fine.
            bool apart = a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] ||
                         b[1] + b[3] <= a[1];
            EXPECT_TRUE(apart) << d.items[s] << " over " << d.items[c];
        }
    }
}

TEST_F(FlightDrawOrder, TheBossFliesOverTheWaveWithItsHealthBarOnScreen) {
    const Drawn& d = state("boss");
    auto boss = d.where([](const json& i) { return i["name"] == "enemy/enemy23"; });
    auto others = d.where(
        [](const json& i) { return under(i, "enemy_layer/sp_enemy/") && i["kind"] == "sprite"; });
    ASSERT_EQ(boss.size(), 1u);
    ASSERT_FALSE(others.empty());
    // The boss must be drawn after the last sprite of the wave, not merely after some of them.
    EXPECT_GT(boss.front(), others.back());
    auto bar = d.where([](const json& i) {
        return i["path"].get<std::string>().find("boss_gauge") != std::string::npos;
    });
    EXPECT_FALSE(bar.empty()) << "no health bar while the boss is on the field";
    // Looks at every state, not just the boss one, and requires any gauge item to lie fully inside
    // the 640 by 1136 screen. States without a gauge add nothing to check.
    for (const Drawn& any : *lists_)
        for (size_t b : any.where([](const json& i) {
                 return i["path"].get<std::string>().find("boss_gauge") != std::string::npos;
             })) {
            std::vector<float> r = any.items[b]["rect"];
            EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= 640 && r[1] + r[3] <= 1136)
                << any.state << ": " << any.items[b];
        }
}

TEST_F(FlightDrawOrder, TheSprintIsLightUnderThePlaneWithoutASpriteOverIt) {
    const Drawn& d = state("sprint");
    auto sprint = d.where([](const json& i) { return under(i, "sp_role/sp_group/efx_cc"); });
    auto body = d.where([](const json& i) { return i["name"] == "plane/role0_0"; });
    ASSERT_FALSE(sprint.empty());
    ASSERT_EQ(body.size(), 1u);
    for (size_t s : sprint) {
        // The sprint has to consist of effects alone, each drawn before the plane's body and so
        // beneath it.
        EXPECT_EQ(d.items[s]["kind"], "effect") << d.items[s];
        EXPECT_LT(s, body.front());
    }
}

// An effect drawn far past the screen shows nothing of itself there, yet the software renderer
// blends every pixel of it that lands on the screen.
TEST_F(FlightDrawOrder, EffectsStayWithinAScreenOfTheScreen) {
    size_t effects = 0;
    for (const Drawn& d : *lists_)
        for (size_t e : d.where([](const json& i) { return i["kind"] == "effect"; })) {
            ++effects;
            std::vector<float> r = d.items[e]["rect"];
            // Allows one extra screen on each side: x from -640 to 1280 and y from -1136 to 2272.
            EXPECT_TRUE(r[0] >= -640 && r[1] >= -1136 && r[0] + r[2] <= 2 * 640 &&
                        r[1] + r[3] <= 2 * 1136)
                << d.state << ": " << d.items[e];
        }
    // Without this count the test would pass if no effect had been drawn at all.
    EXPECT_GT(effects, 0u);
}

}  // namespace

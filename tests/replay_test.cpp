#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation/sim_session.hpp"

// The game replays: the same seed and the same input give the same game, in one process, in
// another process, and whatever the number of autopilot jobs.

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr unsigned SEED = 9;
constexpr const char* CLOCK = "2026-12-22 10:00:00";

json pointer(const char* phase, double x, double y) {
    return {{"op", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}};
}

// Taps into a flight on the screen (the menu's start button, the ready screen's fight button),
// then weaves the plane to and fro for five seconds while the waves come; the last request
// asks for the state's hash.
std::vector<json> flightScript() {
    std::vector<json> lines = {{{"op", "seconds"}, {"s", 1.2}}};
    for (auto [x, y] : {std::pair{320., 868.}, std::pair{410., 1028.}}) {
        lines.push_back(pointer("down", x, y));
        lines.push_back(pointer("up", x, y));
        lines.push_back({{"op", "frames"}, {"n", 2}});
    }
    lines.push_back(pointer("down", 320, 700));
    for (int i = 1; i <= 300; ++i) {
        lines.push_back(pointer("move", 320 + 220 * std::sin(i / 25.0), 700 - i * 0.5));
        lines.push_back({{"op", "frames"}, {"n", 1}});
    }
    lines.push_back({{"op", "hash"}});
    return lines;
}

std::string inProcess(unsigned seed) {
    HostOptions o;
    o.seed = seed;
    o.clock.emplace();
    EXPECT_TRUE(Clock::parseLocal(CLOCK, *o.clock));
    SimSession s(o);
    json answer;
    for (const json& line : flightScript()) {
        answer = s.handle(line);
        EXPECT_TRUE(answer.value("ok", false)) << line.dump() << " -> " << answer.dump();
    }
    return answer.value("hash", "");
}

// What a command prints on standard output.
std::string outputOf(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

std::string sim(const std::string& args) {
    return outputOf(std::string("'") + AEROLANE_SIM_PATH + "' " + args + " 2>/dev/null");
}

}  // namespace

TEST(Replay, TheSameSeedAndInputGiveTheSameStateInOneProcess) {
    std::string first = inProcess(SEED);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(inProcess(SEED), first);
    // The hash sees the game: another seed sends the waves another way.
    EXPECT_NE(inProcess(SEED + 1), first);
}

TEST(Replay, TheSameSeedAndInputGiveTheSameStateInEveryProcess) {
    fs::path script = fs::temp_directory_path() / ("aerolane-replay-" + std::to_string(getpid()));
    {
        std::ofstream out(script);
        for (const json& line : flightScript()) out << line.dump() << "\n";
    }
    std::string args = "script --seed " + std::to_string(SEED) + " --clock '" + CLOCK + "' < '" +
                       script.string() + "'";
    auto lastHash = [](const std::string& output) {
        auto end = output.find_last_not_of('\n');
        auto start = output.rfind('\n', end);
        json last =
            json::parse(output.substr(start == std::string::npos ? 0 : start + 1), nullptr, false);
        return last.is_object() ? last.value("hash", "") : "";
    };
    std::string first = lastHash(sim(args));
    std::string second = lastHash(sim(args));
    fs::remove(script);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(second, first);
    EXPECT_EQ(inProcess(SEED), first);
}

TEST(Replay, AutopilotSummariesDoNotDependOnTheNumberOfJobs) {
    std::string flights = "autopilot --flights 8 --seed 3 --plane 0,2 --jobs ";
    std::string one = sim(flights + "1");
    ASSERT_NE(one.find("\"distance\""), std::string::npos) << one;
    EXPECT_EQ(sim(flights + "8"), one);
}

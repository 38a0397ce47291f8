#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "automation/sim_session.hpp"
#include "engine/engine.hpp"
#include "expected_log.hpp"
#include "game/core/app.hpp"

// The real game on the headless backend: in-memory store, seed 1, a set clock. Tests drive it
// with automation requests (`sim(...)`) or by calling the game directly. A warning the test
// did not declare with expectLog fails it.
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        HostOptions o;
        o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
        session = std::make_unique<SimSession>(o);
    }
    // One request; fails the test when the answer is not ok.
    nlohmann::json sim(const nlohmann::json& request) {
        auto answer = session->handle(request);
        EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
        return answer;
    }
    nlohmann::json call(const std::string& target, nlohmann::json args = nlohmann::json::array()) {
        return sim({{"op", "call"}, {"target", target}, {"args", args}});
    }
    nlohmann::json node(const std::string& path) { return sim({{"op", "node"}, {"path", path}}); }
    nlohmann::json get(const std::string& field) {
        return sim({{"op", "get"}, {"field", field}})["value"];
    }
    void seconds(double s) { sim({{"op", "seconds"}, {"s", s}}); }
    // Past the one-second logo: the main menu is open.
    void toMenu() { seconds(1.1); }
    Engine& eng() { return session->engine(); }
    void expectLog(std::string part) { expected_log.add(std::move(part)); }
    void TearDown() override { expected_log.check(eng().log); }
    std::unique_ptr<SimSession> session;
    ExpectedLog expected_log;
};

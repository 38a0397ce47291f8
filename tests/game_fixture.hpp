#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "automation/sim_session.hpp"
#include "engine/loop/engine.hpp"
#include "expected_log.hpp"
#include "game/core/app.hpp"

// The real game on the headless backend: in-memory store, seed 1, a set clock. Tests drive it
// with automation requests (`sim(...)`) or by calling the game directly. A warning the test
// did not declare with expectLog fails it.
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        options.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
        session = std::make_unique<SimSession>(options);
    }
    // Launches the game again, on the fixture tables of tools/data/fixture.py: the cells a test
    // expects a literal from hold values of their own there, so a test fails when the game reads
    // a neighbouring cell and stays put when the game is rebalanced.
    void useFixtureTables() {
        options.data_dir = fixtureTablesDir();
        session.reset();
        session = std::make_unique<SimSession>(options);
    }
    static std::string fixtureTablesDir() { return AEROLANE_TEST_FIXTURES "/tables"; }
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
    // Writes one cell of a loaded table (setting up a case).
    static void setCell(Table& table, CellRow row, int col, std::string text) {
        table.rows[row.row][col] = std::move(text);
    }
    static void setCell(Table& table, Cell c, std::string text) {
        setCell(table, {c.row}, c.col, std::move(text));
    }
    HostOptions options;
    std::unique_ptr<SimSession> session;
    ExpectedLog expected_log;
};

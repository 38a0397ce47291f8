#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include <memory>

#include "engine/headless/headless_audio.hpp"
#include "engine/loop/engine.hpp"
#include "expected_log.hpp"

// A bare engine with the headless backend and an in-memory store, no game. A warning the test
// did not declare with expectLog fails it.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        Engine::Backends b;
        b.audio = std::make_unique<HeadlessAudio>();
        eng = std::make_unique<Engine>(std::move(b));
        eng->prefs.open(":memory:");
    }
    Node& root() { return eng->scene.root(); }
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng->frame(seconds);
    }
    void expectLog(std::string part) { expected_log.add(std::move(part)); }
    void TearDown() override { expected_log.check(eng->log); }
    std::unique_ptr<Engine> eng;
    ExpectedLog expected_log;
};

// Records what the loop asks of it, for order and activity checks.
struct Probe : Component {
    std::vector<std::string>* journal = nullptr;
    std::string id;
    int fixed = 0, frame = 0, enabled = 0;
    std::vector<std::string> contacts;
    void onEnable() override { ++enabled; }
    void fixedTick() override {
        ++fixed;
        if (journal) journal->push_back(id + ":fixed");
    }
    void frameTick() override {
        ++frame;
        if (journal) journal->push_back(id + ":frame");
    }
    void onTrigger(Node& other) override { contacts.push_back(other.tag); }
};

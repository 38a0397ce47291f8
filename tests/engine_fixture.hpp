#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include <memory>

#include "engine/engine.hpp"
#include "engine/headless/headless_audio.hpp"

// A bare engine with the headless backend and an in-memory store, no game.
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
    std::unique_ptr<Engine> eng;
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

#pragma once

#include <string>

#include "game_fixture.hpp"

// The game at its main menu, with helpers to open the pilot screen and read its nodes.
class PilotTest : public GameTest {
  protected:
    void SetUp() override { toMenu(); }
    void openPilots() { call("UI_Menu.btnPress", {12}); }
    std::string text(const std::string& path) { return node(path)["text"]; }
    std::string sprite(const std::string& path) { return node(path)["sprite"]; }
    bool visible(const std::string& path) { return node(path)["visible"]; }
    int saved(const std::string& key) { return sim({{"op", "prefs"}})["prefs"].value(key, -1); }
    std::string tip() { return text("App.ui_ts/txt_info"); }
    bool screenShown(const std::string& field) {
        auto shown = sim({{"op", "state"}})["shown"];
        return std::find(shown.begin(), shown.end(), field) != shown.end();
    }
};

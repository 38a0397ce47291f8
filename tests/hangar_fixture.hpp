#pragma once

#include <string>

#include "game_fixture.hpp"

// The game past its logo, with helpers that read one node of the hangar or the ready screen.
class HangarFixture : public GameTest {
  protected:
    std::string text(const std::string& path) { return node(path)["text"]; }
    std::string sprite(const std::string& path) { return node(path)["sprite"]; }
    bool visible(const std::string& path) { return node(path)["visible"]; }
    void set(const std::string& field, const nlohmann::json& value) {
        sim({{"op", "set"}, {"field", field}, {"value", value}});
    }
    nlohmann::json prefs() { return sim({{"op", "prefs"}})["prefs"]; }
    void advanceClock(long long s) { sim({{"op", "clock"}, {"advance", s}}); }
    // The menu's hangar (0) or ready screen (10) button.
    void open(int menu_button) {
        toMenu();
        call("UI_Menu.btnPress", {menu_button});
    }
};

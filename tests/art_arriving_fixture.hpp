#pragma once

#include <optional>

#include "game/core/art_wait.hpp"
#include "game_fixture.hpp"

// The game as the browser starts it: the art loaded behind the menu still on its way, `share`
// of it in (none: all of it), on the menu.
class ArtArrivingTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ArtWait::arriving = [this] { return share; };
        seconds(1.1);
    }
    void TearDown() override {
        ArtWait::arriving = nullptr;
        GameTest::TearDown();
    }
    nlohmann::json shownScreens() { return sim({{"op", "state"}})["shown"]; }
    std::optional<int> share = 40;
};

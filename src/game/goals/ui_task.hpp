#pragma once

#include <array>

#include "game/core/screen.hpp"
#include "game/goals/goal_panel.hpp"
#include "game/goals/missions.hpp"

// The task screen: the day's three missions, each claimed on its own, and a bonus for all three.
class UI_Task : public ScreenController {
  public:
    std::array<goal_panel::Row, missions::PER_DAY> rows;
    goal_panel::Row bonus;

    void init() override;
    void dealUI();
    void btnClaim(int slot);
    void btnBonus();
    void btnClose();
};

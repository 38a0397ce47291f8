#pragma once

#include <array>

#include "game/core/screen.hpp"
#include "game/goals/goal_panel.hpp"

// The trophy screen: every achievement with its progress and reward, a page at a time, and the
// way to the records.
class UI_Achieve : public ScreenController {
  public:
    static constexpr int PER_PAGE = 6;
    std::array<goal_panel::Row, PER_PAGE> rows;
    goal_panel::Pager pager;
    Node* txt_done = nullptr;
    int page = 0;

    void init() override;
    void dealUI();
    // Claims the achievement shown in row `row` of the page.
    void btnClaim(int row);
    void btnPage(int step);
    void btnRecords();
    void btnClose();

  private:
    int pages() const;
    void keepPage();
};

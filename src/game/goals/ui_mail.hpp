#pragma once

#include <array>

#include "game/core/screen.hpp"
#include "game/goals/goal_panel.hpp"

// The inbox: the game's messages, newest first, a page at a time; a page shown is read, and each
// gift is claimed on its own.
class UI_Mail : public ScreenController {
  public:
    static constexpr int PER_PAGE = 6;
    std::array<goal_panel::Row, PER_PAGE> rows;
    goal_panel::Pager pager;
    Node* txt_empty = nullptr;
    int page = 0;

    void init() override;
    void dealUI();
    void btnClaim(int row);
    void btnPage(int step);
    void btnClose();

  private:
    int pages() const;
    // The message in row `row` of the page; -1 for none.
    int indexAt(int row);
};

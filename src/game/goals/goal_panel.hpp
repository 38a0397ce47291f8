#pragma once

#include <functional>
#include <string>

#include "game/core/strings.hpp"

class Node;

// The look the goal screens share, built from the UI kit: a panel overlay with a title and a
// close button, rows of one goal each, and page arrows.
namespace goal_panel {

// An overlay under `root` named `name`, hidden, with its title.
Node& overlay(Node& root, const std::string& name, Say title);
// The overlay's close button, top right.
void closeButton(Node& overlay, std::function<void()> on_close);

// One goal: a title, a progress bar with its text, the reward, and a claim button that gives
// way to a "claimed" mark.
struct Row {
    Node* root = nullptr;
    Node* txt_title = nullptr;
    Node* bar_bg = nullptr;
    Node* img_bar = nullptr;
    Node* txt_progress = nullptr;
    Node* txt_reward = nullptr;
    Node* btn_claim = nullptr;
    Node* txt_claimed = nullptr;

    // Shows a goal: progress of target, or with target 0 no bar and `detail` in its place; the
    // reward text, and whether it can be claimed or was.
    void show(int progress, int target, const std::string& reward, bool claimable, bool claimed,
              const std::string& detail = {}) const;
};
inline constexpr float ROW_HEIGHT = 112;
Row row(Node& parent, const std::string& name, float y, std::function<void()> on_claim);

// A reward as its text: "500金币", "10钻石", both, or nothing.
std::string rewardText(int gold, int diamonds);

// "< 1/5 >" at y: the two arrows call on_turn with -1 and +1.
struct Pager {
    Node* txt = nullptr;
    Node* btn_prev = nullptr;
    Node* btn_next = nullptr;
    // Shows page `page` (from 0) of `pages`.
    void show(int page, int pages) const;
};
Pager pager(Node& parent, float y, std::function<void(int)> on_turn);
// How many pages `items` take, `per_page` a page; one at least, for an empty list.
int pageCount(int items, int per_page);
// `page` brought within `pages` (it may have been set from outside, or the list shrunk), then
// turned by `step`, one page at most either way, and kept within them.
int turned(int page, int step, int pages);

}  // namespace goal_panel

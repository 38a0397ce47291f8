#include "game/goals/goal_panel.hpp"

#include <algorithm>

#include "game/core/ui_kit.hpp"

namespace goal_panel {

Node& overlay(Node& root, const std::string& name, Say title) {
    Node& s = kit::screen(root, name);
    kit::veil(s, 0.7f);
    kit::image(s, "panel", "ui/panel", {0, 0}, {580, 980}).image->slice = 30;
    kit::text(s, "title", std::move(title), {0, 432}, 38, kit::GOLD, {440, 50});
    s.setShown(false);
    return s;
}

void closeButton(Node& overlay, std::function<void()> on_close) {
    kit::button(overlay, "btn_close", "ui/btn_close", {252, 450}, std::move(on_close));
}

static Node& leftAligned(Node& n) {
    n.text->align = TextAlign::Left;
    return n;
}

Row row(Node& parent, const std::string& name, float y, std::function<void()> on_claim) {
    Row r;
    Node& g = kit::group(parent, name, {0, y});
    r.root = &g;
    kit::image(g, "bg", "ui/card", {0, 0}, {540, 104}).image->slice = 20;
    r.txt_title = &leftAligned(kit::text(g, "txt_title", "", {-90, 24}, 24, kit::WHITE, {320, 36}));
    r.bar_bg = &kit::image(g, "bar_bg", "ui/bar_bg", {-95, -20}, {320, 24});
    r.img_bar = &kit::image(g, "img_bar", "ui/bar_fill", {-95, -20}, {320, 24});
    r.img_bar->image->fill_method = FillMethod::Horizontal;
    r.txt_progress = &kit::text(g, "txt_progress", "", {-95, -20}, 20, kit::WHITE, {330, 30});
    r.txt_reward = &kit::text(g, "txt_reward", "", {170, 24}, 20, kit::GOLD, {200, 56});
    r.btn_claim = &kit::button(g, "btn_claim", "ui/btn_green", {180, -24}, std::move(on_claim),
                               Say{"common.claim"}, {140, 52}, 22);
    r.txt_claimed = &kit::text(g, "txt_claimed", Say{"goals.claimed"}, {180, -24}, 22,
                               kit::DIM_TEXT, {140, 40});
    return r;
}

void Row::show(int progress, int target, const std::string& reward, bool claimable, bool claimed,
               const std::string& detail) const {
    root->setShown(true);
    bool bar = target > 0;
    bar_bg->setShown(bar);
    img_bar->setShown(bar);
    if (bar) {
        int shown = std::clamp(progress, 0, target);
        img_bar->image->fill = static_cast<float>(shown) / static_cast<float>(target);
        txt_progress->text->str = std::to_string(shown) + " / " + std::to_string(target);
    } else {
        txt_progress->text->str = detail;
    }
    txt_progress->text->color = bar ? kit::WHITE : kit::DIM_TEXT;
    txt_reward->text->str = reward;
    btn_claim->setShown(claimable && !claimed);
    txt_claimed->setShown(claimed);
}

std::string rewardText(int gold, int diamonds) {
    std::string text;
    if (gold > 0) text = strings::text("goals.reward_gold", {std::to_string(gold)});
    if (diamonds > 0) {
        if (!text.empty()) text += " ";
        text += strings::text("goals.reward_diamonds", {std::to_string(diamonds)});
    }
    return text;
}

Pager pager(Node& parent, float y, std::function<void(int)> on_turn) {
    Node& p = kit::group(parent, "pager", {0, y});
    Pager out;
    out.btn_prev = &kit::button(p, "btn_prev", "ui/arrow_left", {-150, 0},
                                [on_turn] { on_turn(-1); }, {}, {56, 80});
    out.txt = &kit::text(p, "txt", "", {0, 0}, 26, kit::WHITE, {160, 40});
    out.btn_next = &kit::button(p, "btn_next", "ui/arrow_right", {150, 0},
                                [on_turn] { on_turn(1); }, {}, {56, 80});
    return out;
}

int pageCount(int items, int per_page) {
    return std::max(1, (items + per_page - 1) / per_page);
}

int turned(int page, int step, int pages) {
    return std::clamp(std::clamp(page, 0, pages - 1) + std::clamp(step, -1, 1), 0, pages - 1);
}

void Pager::show(int page, int pages) const {
    txt->text->str = std::to_string(page + 1) + " / " + std::to_string(pages);
    btn_prev->button->interactable = page > 0;
    btn_next->button->interactable = page + 1 < pages;
}

}  // namespace goal_panel

#include "game/goals/ui_achieve.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/goals/achievements.hpp"
#include "game/records/ui_records.hpp"

int UI_Achieve::pages() const {
    return goal_panel::pageCount(achievements::count(), PER_PAGE);
}

// The page may have been set from outside (automation) or the table may have shrunk.
void UI_Achieve::keepPage() {
    page = goal_panel::turned(page, 0, pages());
}

void UI_Achieve::init() {
    dealUI();
}

void UI_Achieve::dealUI() {
    keepPage();
    int total = achievements::count(), done = 0;
    for (int i = 0; i < total; ++i)
        if (achievements::get(i).done()) ++done;
    strings::say(*txt_done, {"goals.done_count", {std::to_string(done), std::to_string(total)}});
    for (int r = 0; r < PER_PAGE; ++r) {
        int index = page * PER_PAGE + r;
        if (index >= total) {
            rows[r].root->setShown(false);
            continue;
        }
        achievements::Achievement a = achievements::get(index);
        strings::say(*rows[r].txt_title,
                     {"goals.stat." + std::to_string(a.stat), {std::to_string(a.target)}});
        rows[r].show(
            a.progress, a.target,
            goal_panel::rewardText(a.currency == 0 ? a.reward : 0, a.currency == 1 ? a.reward : 0),
            a.done(), a.claimed);
    }
    pager.show(page, pages());
}

void UI_Achieve::btnClaim(int row) {
    if (row < 0 || row >= PER_PAGE) return;
    keepPage();
    if (achievements::claim(page * PER_PAGE + row)) dealUI();
}

void UI_Achieve::btnPage(int step) {
    page = goal_panel::turned(page, step, pages());
    dealUI();
}

void UI_Achieve::btnRecords() {
    UI_Records::open();
}

void UI_Achieve::btnClose() {
    node().setShown(false);
}

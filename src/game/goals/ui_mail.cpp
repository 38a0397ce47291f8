#include "game/goals/ui_mail.hpp"

#include "engine/scene/node.hpp"
#include "game/core/strings.hpp"
#include "game/goals/inbox.hpp"

namespace {

const char* const KIND_KEYS[] = {"welcome", "news", "tier", "restored"};

std::string kindKey(inbox::Kind kind, const char* part) {
    return std::string("inbox.") + KIND_KEYS[static_cast<int>(kind)] + part;
}

// Tiers are counted from 1 on screen.
std::string shownArg(const inbox::Mail& m) {
    if (m.kind == inbox::Kind::tier) return std::to_string(std::atoi(m.arg.c_str()) + 1);
    return m.arg;
}

}  // namespace

int UI_Mail::pages() const {
    return goal_panel::pageCount(inbox::count(), PER_PAGE);
}

int UI_Mail::indexAt(int row) {
    if (row < 0 || row >= PER_PAGE) return -1;
    // The page may have been set from outside (automation).
    page = goal_panel::turned(page, 0, pages());
    int index = inbox::count() - 1 - (page * PER_PAGE + row);
    return index >= 0 ? index : -1;
}

void UI_Mail::init() {
    page = 0;
    dealUI();
}

void UI_Mail::dealUI() {
    txt_empty->setShown(inbox::count() == 0);
    for (int r = 0; r < PER_PAGE; ++r) {
        int index = indexAt(r);
        if (index < 0) {
            rows[r].root->setShown(false);
            continue;
        }
        inbox::markRead(index);
        inbox::Mail m = inbox::get(index);
        strings::say(*rows[r].txt_title, {kindKey(m.kind, ".title"), {shownArg(m)}});
        rows[r].show(0, 0, goal_panel::rewardText(m.gold, m.diamonds), m.hasGift(),
                     m.hasGift() && m.claimed,
                     strings::text(kindKey(m.kind, ".body"), {shownArg(m)}));
    }
    pager.show(page, pages());
}

void UI_Mail::btnClaim(int row) {
    if (inbox::claim(indexAt(row))) dealUI();
}

void UI_Mail::btnPage(int step) {
    page = goal_panel::turned(page, step, pages());
    dealUI();
}

void UI_Mail::btnClose() {
    node().setShown(false);
}

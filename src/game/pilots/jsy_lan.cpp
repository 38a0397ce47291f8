#include "game/pilots/jsy_lan.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/pilots/ui_jsy.hpp"

void JsyLan::dealUI() {
    int j = jsy_index;
    if (!jsy::validPilot(j)) return;
    img_head->image->sprite = jsy::sprite("icon_jsy", j);
    txt_name->text->str = jsy::name(j);
    txt_star->text->str = jsy::starText(App::jsy_star[j]);
    // The skills read as separate tags, not one run of words.
    std::string skills;
    for (int n = 0; n < jsy::skillCount(j); ++n)
        skills += (n ? " \u00B7 " : "") + jsy::skillName(j, n);
    txt_skill->text->str = skills;

    for (Node* n : {btn_go, btn_down, btn_open, txt_go}) n->setShown(false);
    if (App::jsy_open[j] != 1) {
        btn_open->setShown(true);
    } else if (App::jsy_fight[j] == 1) {
        txt_go->setShown(true);
        btn_down->setShown(true);
    } else {
        btn_go->setShown(true);
    }
}

void JsyLan::btnPress(int index) {
    int j = jsy_index;
    if (!jsy::validPilot(j)) return;
    UI_Jsy& screen = jsy::screen();
    if (index == 2) {
        screen.ui_jsy_list->setShown(false);
        screen.jsy_open_index = j;
        screen.dealOpen();
    } else if (index == 1) {
        App::jsy_fight[j] = 0;
        jsy::save("jsy_fight", j, 0);
        dealUI();
    } else if (index == 0) {
        // Only an unlocked pilot fights (its send button is shown only then).
        if (App::jsy_open[j] != 1) return;
        if (jsy::fightingPilots() >= jsy::openSeats()) {
            screen.ui_jsy_list->setShown(false);
            screen.makePlace();
            return;
        }
        App::jsy_fight[j] = 1;
        jsy::save("jsy_fight", j, 1);
        dealUI();
    }
}

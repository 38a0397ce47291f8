#include "game/pilots/ui_jsy_list.hpp"

#include "engine/scene/node.hpp"
#include "game/pilots/jsy_lan.hpp"
#include "game/pilots/ui_jsy.hpp"

void UI_JsyList::dealUI() {
    for (Node* row : jsy_lan) row->need<JsyLan>().init();
}

void UI_JsyList::btnClose() {
    // Fighters may have changed: the seats are redrawn before the list goes.
    jsy::screen().dealPlace();
    node().setShown(false);
}

#include "scene/screens.hpp"
#include "scene/ui_kit.hpp"
#include "screens/ui_jsy.hpp"

Node& buildJsyScreen(Node& root) {
    Node& s = kit::screen(root, "ui_jsy");
    UI_Jsy& c = s.add<UI_Jsy>();
    c.txt_gold = kit::currency(s, "gold", 0, {-150, 520}, {}).find("txt");
    c.txt_diamond = kit::currency(s, "diamond", 1, {130, 520}, {}).find("txt");
    return s;
}

#include "screens/ui_ready.hpp"

#include "core/app.hpp"
#include "platform/node.hpp"

void UI_Ready::init() {
    dealMoney();
}

void UI_Ready::dealMoney() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

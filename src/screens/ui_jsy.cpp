#include "screens/ui_jsy.hpp"

#include "core/app.hpp"
#include "platform/node.hpp"

void UI_Jsy::init() {
    dealMoney();
}

void UI_Jsy::dealMoney() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

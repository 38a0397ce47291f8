#include "screens/ui_plane.hpp"

#include "core/app.hpp"
#include "platform/node.hpp"

void UI_Plane::init() {
    dealMoney();
}

void UI_Plane::dealMoney() {
    txt_gold->text->str = std::to_string(App::total_gold);
    txt_diamond->text->str = std::to_string(App::total_diamond);
}

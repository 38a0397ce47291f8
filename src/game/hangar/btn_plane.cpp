#include "game/hangar/btn_plane.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"

void BtnPlane::init() {
    img_ts->setShown(false);
    img_plane->image->sprite = "plane/icon_plane" + std::to_string(btn_index) + "_0";
    img_fight->setShown(btn_index == App::plane_index);
    img_select->setShown(btn_index == App::select_index_plane);
    img_lock->setShown(App::plane_open.at(btn_index) != 1);
}

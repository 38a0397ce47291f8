#include "engine/core/data_error.hpp"
#include "engine/scene/node.hpp"
#include "game/core/strings.hpp"
#include "game/hangar/ui_plane.hpp"

// The skills panel of the plane on display.
void UI_Plane::btnInfo() {
    int s = App::select_index_plane;
    info_layer->setShown(true);
    info_layer->child("img_plane").image->sprite = "plane/icon_plane" + std::to_string(s) + "_0";
    Node* name = info_layer->find("img_name");
    name->image->sprite = "plane/ui_role_info" + std::to_string(s) + "_0";
    name->child("txt_level").text->str =
        "MAX  Lv. " + std::to_string(shownRow(cells::plane::level_cap));
    info_layer->child("txt_star").text->str = std::to_string(shownRow(cells::plane::stars));

    Node* none = info_layer->find("txt_no");
    none->setShown(false);
    constexpr int SKILL_LINES = 4;
    for (int i = 0; i < SKILL_LINES; ++i)
        info_layer->find("txt_skill" + std::to_string(i))->setShown(false);
    if (App::plane_data.cell(cells::plane::skills, s) == "x") {
        none->setShown(true);
        return;
    }
    std::vector<int> skills = App::getPlaneSkill(s);
    if (skills.size() > SKILL_LINES)
        throw DataError(App::plane_data.name, cells::plane::skills.row, s,
                        "a plane lists at most 4 skills");
    for (size_t i = 0; i < skills.size(); ++i) {
        Node* line = info_layer->find("txt_skill" + std::to_string(i));
        int column = skills[i] - 1;
        line->setShown(true);
        line->text->str = strings::cell(TableId::skill_data, cells::skill::name, column) + ":";
        line->child("txt").text->str =
            strings::cell(TableId::skill_data, cells::skill::desc, column);
    }
}

void UI_Plane::btnInfo_close() {
    info_layer->setShown(false);
}

#include "game/records/records_screen.hpp"

#include <string>

#include "game/core/strings.hpp"
#include "game/core/ui_kit.hpp"
#include "game/records/ui_records.hpp"

Node& buildRecordsScreen(Node& root) {
    Node& s = kit::screen(root, "ui_records");
    UI_Records& c = s.add<UI_Records>();
    kit::veil(s, 0.7f);
    kit::image(s, "panel", "ui/panel", {0, 0}, {560, 900});
    kit::text(s, "title", Say{"records.title"}, {0, 390}, 40, kit::TITLE);
    kit::button(s, "btn_close", "ui/btn_close", {245, 415}, [&c] { c.btnClose(); });

    float y = 310;
    auto row = [&](const std::string& name, Color color) {
        Node& r = kit::group(s, "row_" + name, {0, y});
        kit::text(r, "label", Say{"records." + name}, {-110, 0}, 28, kit::DIM_TEXT, {260, 40});
        Node& value = kit::text(r, "txt_" + name, "0", {130, 0}, 30, color, {220, 40});
        y -= 56;
        return &value;
    };
    c.txt_flights = row("flights", kit::WHITE);
    c.txt_distance = row("distance", kit::WHITE);
    c.txt_seconds = row("seconds", kit::WHITE);
    c.txt_kills = row("kills", kit::WHITE);
    c.txt_bosses = row("bosses", kit::WHITE);
    c.txt_best_gold = row("best_gold", kit::GOLD);

    kit::text(s, "lbl_best", Say{"records.best_title"}, {0, y - 10}, 30, kit::CYAN, {460, 44});
    y -= 66;
    for (int p = 0; p < Records::PLANES; ++p) {
        Node& r = kit::group(s, "row_best" + std::to_string(p), {0, y});
        kit::image(r, "img_plane", "plane/role_big" + std::to_string(p) + "_0", {-215, 0},
                   {60, 60});
        c.txt_best[p] = &kit::text(r, "txt_best", "--", {-75, 0}, 30, kit::WHITE, {180, 40});
        c.btn_watch[p] = &kit::button(
            r, "btn_watch", "ui/btn_blue", {85, 0}, [&c, p] { c.btnWatch(p); },
            Say{"records.watch"}, {120, 54}, 26);
        c.btn_save[p] = &kit::button(
            r, "btn_save", "ui/btn_green", {205, 0}, [&c, p] { c.btnSave(p); }, Say{"records.save"},
            {100, 54}, 24);
        y -= 62;
    }
    c.btn_open = &kit::button(
        s, "btn_open", "ui/btn_yellow", {0, y - 10}, [&c] { c.btnOpen(); }, Say{"records.open"},
        {260, 54}, 26);
    s.setShown(false);
    return s;
}

#include "game/settings/settings_screen.hpp"
#include "game/core/ui_kit.hpp"
#include "game/settings/ui_import.hpp"
#include "game/settings/ui_options.hpp"
#include "game/settings/ui_set.hpp"

Node& buildSettings(Node& root) {
    Node& s = kit::screen(root, "ui_set");
    UI_Set& c = s.add<UI_Set>();
    kit::veil(s);
    kit::image(s, "panel", "ui/panel_small", {0, -85}, {500, 590});
    kit::text(s, "title", Say{"settings.title"}, {0, 150}, 40, kit::TITLE);
    kit::text(s, "label", Say{"settings.sound"}, {0, 70}, 30);
    // The switch's art shows which is chosen; its words are drawn over it, right of the check.
    auto sound = [&](const char* name, float x, int index, const char* label) -> Node& {
        Node& b = kit::group(s, name, {x, -20});
        b.size = {180, 70};
        b.addButton([&c, index] { c.btnSet(index); });
        b.button->touch = {kit::FINGER, kit::FINGER};
        kit::image(b, "img", "menu/set3", {0, 0});
        kit::text(b, "label", Say{label}, {10, 3}, 30, kit::WHITE, {120, 50});
        return b;
    };
    c.btn_on = &sound("btn_on", -110, 1, "settings.on");
    c.btn_off = &sound("btn_off", 110, 2, "settings.off");
    kit::button(s, "btn_close", "ui/btn_close", {225, 185}, [&c] { c.btnSet(0); });
    // Two rows of two under the sound switch, inside the panel.
    kit::button(
        s, "btn_options", "ui/btn_blue", {-112, -120},
        [&root] { root.child("ui_options").need<UI_Options>().open(); }, Say{"settings.options"},
        {210, 70}, 28);
    buildOptions(root);
    kit::button(
        s, "btn_records", "ui/btn_blue", {112, -120}, [&c] { c.btnRecords(); },
        Say{"settings.records"}, {210, 70}, 28);
    kit::button(
        s, "btn_export", "ui/btn_blue", {-112, -210}, [&c] { c.btnExport(); },
        Say{"settings.export"}, {210, 70}, 28);
    kit::button(
        s, "btn_import", "ui/btn_blue", {112, -210}, [&c] { c.btnImport(); },
        Say{"settings.import"}, {210, 70}, 28);
    c.btn_undo_import = &kit::button(
        s, "btn_undo_import", "ui/btn_grey", {0, -300}, [&c] { c.btnUndoImport(); },
        Say{"settings.undo_import"}, {300, 70}, 28);
    buildImport(root);
    return s;
}

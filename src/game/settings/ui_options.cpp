#include "game/settings/ui_options.hpp"

#include "game/core/options.hpp"
#include "game/core/ui_kit.hpp"
#include "game/core/volume_row.hpp"

namespace {

bool isOn(int which) {
    const Options& o = options::get();
    switch (which) {
        case UI_Options::REDUCE_FLASH:
            return o.reduce_flash;
        case UI_Options::LEFT_HANDED:
            return o.left_handed;
        default:
            return o.vibrate;
    }
}

}  // namespace

void UI_Options::open() {
    refresh();
    node().setShown(true);
}

void UI_Options::close() {
    node().setShown(false);
}

void UI_Options::btnSwitch(int which) {
    bool on = !isOn(which);
    switch (which) {
        case REDUCE_FLASH:
            options::setReduceFlash(on);
            break;
        case LEFT_HANDED:
            options::setLeftHanded(on);
            break;
        default:
            options::setVibrate(on);
            break;
    }
    refresh();
}

void UI_Options::btnLanguage() {
    bool english = options::get().language == Language::En;
    options::setLanguage(english ? Language::Zh : Language::En);
    refresh();
}

void UI_Options::refresh() {
    for (int i = 0; i < SWITCHES; ++i) {
        bool on = isOn(i);
        btn_switch[i]->image->sprite = on ? "ui/btn_green" : "ui/btn_grey";
        strings::say(*btn_switch[i]->find("label"), {on ? "options.on" : "options.off"});
    }
}

Node& buildOptions(Node& root) {
    Node& o = kit::screen(root, "ui_options");
    UI_Options& c = o.add<UI_Options>();
    kit::veil(o, 0.85f);
    kit::image(o, "panel", "ui/panel", {0, 0}, {560, 780}).image->slice = 30;
    kit::text(o, "title", Say{"options.title"}, {0, 330}, 40, kit::TITLE);
    buildVolumeRow(o, "row_music", VolumeRow::Channel::Music, {0, 230});
    buildVolumeRow(o, "row_effects", VolumeRow::Channel::Effects, {0, 140});
    const char* labels[UI_Options::SWITCHES] = {"options.reduce_flash", "options.left_handed",
                                                "options.vibrate"};
    const char* names[UI_Options::SWITCHES] = {"row_reduce_flash", "row_left_handed",
                                               "row_vibrate"};
    for (int i = 0; i < UI_Options::SWITCHES; ++i) {
        Node& row = kit::group(o, names[i], {0, 50.f - 90.f * i});
        kit::text(row, "label", Say{labels[i]}, {-110, 0}, 28, kit::WHITE, {280, 44}).text->align =
            TextAlign::Left;
        c.btn_switch[i] = &kit::button(row, "btn_switch", "ui/btn_grey", {170, 0},
                                       [&c, i] { c.btnSwitch(i); }, Say{"options.off"}, {150, 60});
    }
    Node& language = kit::group(o, "row_language", {0, -220});
    kit::text(language, "label", Say{"options.language"}, {-110, 0}, 28, kit::WHITE, {280, 44})
        .text->align = TextAlign::Left;
    c.btn_language =
        &kit::button(language, "btn_language", "ui/btn_blue", {170, 0}, [&c] { c.btnLanguage(); },
                     Say{"options.language_name"}, {150, 60});
    kit::button(o, "btn_close", "ui/btn_yellow", {0, -320}, [&c] { c.close(); }, Say{"common.ok"},
                {200, 70});
    o.setShown(false);
    return o;
}

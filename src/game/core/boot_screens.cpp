#include "game/core/boot_screens.hpp"
#include "game/core/app.hpp"
#include "game/core/ui_kit.hpp"

Node& buildTipPopup(Node& root) {
    Node& ts = kit::screen(root, "ui_ts");
    kit::veil(ts, 0.5f);
    kit::image(ts, "panel", "ui/panel_small", {0, 0});
    kit::text(ts, "txt_info", "", {0, 40}, 30, kit::WHITE, {420, 160});
    kit::button(ts, "btn_close", "ui/btn_yellow", {0, -90}, [] { App::btnTS_close(); },
                Say{"common.ok"}, {200, 72});
    return ts;
}

Node& buildLogo(Node& root) {
    Node& logo = kit::screen(root, "ui_logo");
    kit::image(logo, "bg", "ui/white", {0, 0}, {DESIGN_W, DESIGN_H}).image->color = {0.02f, 0.05f,
                                                                                     0.12f, 1};
    kit::image(logo, "logo", "ui/logo", {0, 80});
    return logo;
}

Node& buildLoadingCover(Node& root) {
    Node& load = kit::screen(root, "ui_load");
    Node& cover = kit::image(load, "cover", "ui/loading", {0, 0}, {DESIGN_W, DESIGN_H});
    cover.image->raycast = true;
    kit::text(load, "txt_loading", Say{"boot.loading"}, {0, -420}, 30, kit::CYAN);
    Node& err = kit::text(load, "txt_error", "", {0, -60}, 22, {1, 0.45f, 0.4f, 1}, {600, 700});
    err.text->align = TextAlign::Left;
    err.setShown(false);
    return load;
}

#include "game/settings/ui_import.hpp"

#include <utility>

#include "game/core/ui_kit.hpp"
#include "game/settings/ui_set.hpp"

namespace {

std::string cell(const App::ProgressSummary& s, int row) {
    const int values[UI_Import::ROWS] = {s.gold, s.diamonds, s.planes, s.best_distance};
    return std::to_string(values[row]);
}

}  // namespace

void UI_Import::ask(App::SavedKeys keys) {
    keys_ = std::move(keys);
    const App::ProgressSummary now = App::currentProgress(), incoming = App::summaryOf(keys_);
    for (int r = 0; r < ROWS; ++r) {
        txt_now[r]->text->str = cell(now, r);
        txt_file[r]->text->str = cell(incoming, r);
    }
    node().setShown(true);
}

void UI_Import::btnCancel() {
    keys_.clear();
    node().setShown(false);
}

void UI_Import::btnConfirm() {
    node().setShown(false);
    UI_Set::importNow(std::exchange(keys_, {}));
}

Node& buildImport(Node& root) {
    Node& o = kit::screen(root, "ui_import");
    UI_Import& c = o.add<UI_Import>();
    kit::veil(o, 0.85f);
    kit::image(o, "panel", "ui/panel", {0, 0}, {560, 600}).image->slice = 30;
    kit::text(o, "title", Say{"import.title"}, {0, 240}, 30, kit::GOLD, {500, 50});
    kit::text(o, "head_now", Say{"import.now"}, {60, 170}, 26, kit::DIM_TEXT, {160, 40});
    kit::text(o, "head_file", Say{"import.file"}, {190, 170}, 26, kit::DIM_TEXT, {160, 40});
    const char* labels[UI_Import::ROWS] = {"import.gold", "import.diamonds", "import.planes",
                                           "import.best_distance"};
    for (int r = 0; r < UI_Import::ROWS; ++r) {
        Node& row = kit::group(o, "row" + std::to_string(r), {0, 110.f - 60.f * r});
        kit::text(row, "label", Say{labels[r]}, {-130, 0}, 26, kit::WHITE, {220, 44}).text->align =
            TextAlign::Left;
        c.txt_now[r] = &kit::text(row, "txt_now", "", {60, 0}, 26, kit::WHITE, {130, 44});
        c.txt_file[r] = &kit::text(row, "txt_file", "", {190, 0}, 26, kit::CYAN, {130, 44});
    }
    kit::text(o, "txt_kept", Say{"import.kept"}, {0, -150}, 22, kit::DIM_TEXT, {500, 70});
    kit::button(o, "btn_cancel", "ui/btn_red", {-120, -235}, [&c] { c.btnCancel(); },
                Say{"common.cancel"}, {200, 70});
    kit::button(o, "btn_ok", "ui/btn_green", {120, -235}, [&c] { c.btnConfirm(); },
                Say{"import.confirm"}, {200, 70});
    o.setShown(false);
    return o;
}

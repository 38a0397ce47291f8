#include "game/settings/ui_set.hpp"

#include <filesystem>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/progress_file.hpp"
#include "game/core/strings.hpp"
#include "game/records/ui_records.hpp"
#include "game/settings/ui_import.hpp"

void UI_Set::init() {
    dealSound();
    dealUndo();
}

void UI_Set::dealUndo() {
    std::error_code ec;
    std::string kept = beforeImportPath(Engine::get().prefs);
    bool can = !kept.empty() && std::filesystem::is_regular_file(kept, ec);
    btn_undo_import->button->interactable = can;
    btn_undo_import->image->sprite = can ? "ui/btn_blue" : "ui/btn_grey";
}

void UI_Set::dealSound() {
    bool on = App::is_sound == 1;
    btn_on->button->interactable = !on;
    btn_on->child("img").image->sprite = on ? "menu/set3" : "menu/set5";
    btn_off->button->interactable = on;
    btn_off->child("img").image->sprite = on ? "menu/set6" : "menu/set4";
}

void UI_Set::btnSet(int index) {
    App* app = App::share();
    switch (index) {
        case 0:
            node().setShown(false);
            break;
        case 1:
            App::is_sound = 1;
            Engine::get().prefs.setInt("is_sound", 1);
            app->as_menu->play();
            dealSound();
            break;
        case 2:
            App::is_sound = 0;
            Engine::get().prefs.setInt("is_sound", 0);
            app->as_menu->stop();
            dealSound();
            break;
        default:
            break;
    }
}

void UI_Set::btnRecords() {
    UI_Records::open();
}

void UI_Set::btnExport() {
    if (progress_file.empty()) return App::makeTS(strings::text("store.no_file"));
    // A file handed over only passes through: under its bare name in the working folder, the
    // name the player receives it by and the one the message gives.
    const std::string file =
        hand_over ? std::filesystem::path(progress_file).filename().string() : progress_file;
    App::ProgressMessage result = App::exportProgress(file);
    App::makeTS(result.text);
    if (result.ok && hand_over) hand_over(file);
}

void UI_Set::btnImport() {
    if (pick_import) return pick_import();
    if (progress_file.empty()) return App::makeTS(strings::text("store.no_file"));
    importFrom(progress_file);
}

void UI_Set::importFrom(const std::string& file) {
    ProgressFile read = readProgress(file);
    if (!read.error.empty()) return App::makeTS(strings::text("store.import_failed", {read.error}));
    UI_Import* ask = App::share()->ui_set->parent()->find("ui_import")->get<UI_Import>();
    ask->ask(std::move(read.values));
}

// The menu redraws from the progress now loaded; the settings stay open over it.
static void progressReplaced(const App::ProgressMessage& result) {
    if (result.ok) {
        App::open(ScreenId::ui_menu);
        static_cast<UI_Set&>(App::screen(ScreenId::ui_set)).dealUndo();
    }
    App::makeTS(result.text);
}

void UI_Set::importNow(const App::SavedKeys& keys) {
    progressReplaced(App::importProgress(keys));
}

void UI_Set::btnUndoImport() {
    progressReplaced(App::undoImport());
}

#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/progress_file.hpp"
#include "game/core/strings.hpp"

void App::showStoreNotice() {
    auto notice = Engine::get().prefs.takeNotice();
    if (!notice) return;
    switch (notice->kind) {
        case Prefs::Notice::Kind::SavesFailing:
            makeTS(strings::text("store.saves_failing"));
            break;
        case Prefs::Notice::Kind::Restored:
            makeTS(strings::text("store.restored", {notice->backup_time}));
            if (on_store_restored) on_store_restored(notice->backup_time);
            break;
        case Prefs::Notice::Kind::StartedFresh:
            makeTS(strings::text("store.started_fresh"));
            break;
    }
}

App::ProgressMessage App::exportProgress(const std::string& file) {
    std::string error = exportPrefs(Engine::get().prefs, file);
    if (!error.empty()) return {false, strings::text("store.export_failed", {error})};
    return {true, strings::text("store.exported", {file})};
}

App::ProgressMessage App::importProgress(const std::string& file) {
    std::string error = importPrefs(Engine::get().prefs, file);
    if (!error.empty()) return {false, strings::text("store.import_failed", {error})};
    loadSaved();
    resetDay();
    return {true, strings::text("store.imported")};
}

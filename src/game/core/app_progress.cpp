#include <climits>

#include "engine/loop/engine.hpp"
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

App::ProgressMessage App::importProgress(const SavedKeys& keys) {
    std::string error = importKeys(Engine::get().prefs, keys);
    if (!error.empty()) return {false, strings::text("store.import_failed", {error})};
    loadSaved();
    resetDay();
    return {true, strings::text("store.imported")};
}

App::ProgressMessage App::undoImport() {
    std::string error = ::undoImport(Engine::get().prefs);
    if (!error.empty()) return {false, strings::text("store.undo_failed", {error})};
    loadSaved();
    resetDay();
    return {true, strings::text("store.import_undone")};
}

App::ProgressSummary App::currentProgress() {
    return {total_gold, total_diamond, getPlaneNum(), best_distance};
}

App::ProgressSummary App::summaryOf(const SavedKeys& saved) {
    // An integer the game would load, else the first launch's value, as Prefs::getInt gives.
    auto number = [&](const std::string& key, int first) {
        auto it = saved.find(key);
        const long long* v = it == saved.end() ? nullptr : std::get_if<long long>(&it->second);
        return v && *v >= INT_MIN && *v <= INT_MAX ? static_cast<int>(*v) : first;
    };
    int planes = 1;  // plane 0 is always open
    for (int i = 1; i < PLANE_NUM; ++i) planes += number("plane_open" + std::to_string(i), 0) == 1;
    return {number("total_gold", FIRST_GOLD), number("total_diamond", FIRST_DIAMONDS), planes,
            number("best_distance", 0)};
}

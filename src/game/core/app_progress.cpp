#include "engine/engine.hpp"
#include "game/core/progress_file.hpp"
#include "game/core/app.hpp"

void App::showStoreNotice() {
    auto notice = Engine::get().prefs.takeNotice();
    if (!notice) return;
    switch (notice->kind) {
        case Prefs::Notice::Kind::SavesFailing:
            makeTS(
                "进度保存失败（磁盘已满或存档只读）\n本次的进度暂时只在内存中，\n之后每次操作都会重"
                "试保存。");
            break;
        case Prefs::Notice::Kind::Restored:
            makeTS("存档文件已损坏，已恢复为 " + notice->backup_time +
                   " 的备份，\n此后获得的进度已丢失。");
            break;
        case Prefs::Notice::Kind::StartedFresh:
            makeTS("存档文件已损坏且没有可用的备份，\n游戏从头开始（原文件已另存）。");
            break;
    }
}

std::string App::exportProgress(const std::string& file) {
    std::string error = exportPrefs(Engine::get().prefs, file);
    return error.empty() ? "进度已导出到\n" + file : "导出失败：" + error;
}

std::string App::importProgress(const std::string& file) {
    std::string error = importPrefs(Engine::get().prefs, file);
    if (!error.empty()) return "导入失败，进度没有改变：" + error;
    loadSaved();
    resetDay();
    return "进度已导入";
}

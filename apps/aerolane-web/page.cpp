#include "page.hpp"

#include <emscripten.h>

#include "engine/loop/engine.hpp"
#include "game/records/ui_records.hpp"
#include "game/settings/ui_set.hpp"

namespace page {

void flushSaves() {
    EM_ASM(Module.aerolaneFlush());
}

void automationReady() {
    EM_ASM(Module.aerolaneReady());
}

void failed(const std::string& reason) {
    EM_ASM(Module.aerolaneFailed(UTF8ToString($0)), reason.c_str());
}

void download(const std::string& file) {
    EM_ASM(Module.aerolaneDownload(UTF8ToString($0)), file.c_str());
}

void pickProgressFile() {
    EM_ASM(Module.aerolanePickProgress());
}

void pickReplayFile() {
    EM_ASM(Module.aerolanePickReplay());
}

void languageIs(const char* code) {
    EM_ASM(Module.aerolaneLanguage(UTF8ToString($0)), code);
}

void menuReached() {
    EM_ASM(performance.mark('aerolane-menu'));
}

}  // namespace page

// The page's entry for a picked progress file (web/README.md).
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_import_progress(const char* file) {
    UI_Set::importFrom(file);
}

// The page's word after each write of the save folder to the browser's storage: "" when it was
// written, else why not. The first failure is told as a failed commit is (the log, the player's
// notice); the first write that works again says so.
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_saves_written(const char* error) {
    static bool failing = false;
    if (!Engine::exists()) return;
    Engine& engine = Engine::get();
    if (*error && !failing) {
        engine.log.error(std::string("the save folder could not be written to the browser's "
                                     "storage (") +
                         error +
                         "); the changes stay in memory and every later change tries again");
        engine.prefs.notify(Prefs::Notice::Kind::SavesFailing);
    } else if (!*error && failing) {
        engine.log.info("the save folder is written to the browser's storage again");
    }
    failing = *error;
}

// The page's entry for a picked replay (web/README.md).
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_open_replay(const char* file) {
    if (UI_Records::open_replay_file) UI_Records::open_replay_file(file);
}

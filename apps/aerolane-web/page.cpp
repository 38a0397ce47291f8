#include "page.hpp"

#include <emscripten.h>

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

}  // namespace page

// The page's entry for a picked progress file (web/README.md).
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_import_progress(const char* file) {
    UI_Set::importFrom(file);
}

// The page's entry for a picked replay (web/README.md).
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_open_replay(const char* file) {
    if (UI_Records::open_replay_file) UI_Records::open_replay_file(file);
}

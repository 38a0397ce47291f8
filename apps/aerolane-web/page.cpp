#include "page.hpp"

#include <emscripten.h>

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

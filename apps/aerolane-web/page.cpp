#include "page.hpp"

#include <emscripten.h>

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

}  // namespace page
